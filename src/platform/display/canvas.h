#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/display/texture.h"

namespace velmora {

enum class BlendMode { Normal, Add, Multiply, Screen };

/// "normal", "add", "multiply" or "screen".
std::optional<BlendMode> blendModeNamed(std::string_view name);

/// What an object and the groups above it add up to.
struct Paint {
    Transform transform;
    Color color = WHITE;
    BlendMode blendMode = BlendMode::Normal;
    bool grayscale = false;
    Rect clip;  ///< In content coordinates.

    /// The same paint for something placed and coloured within the object.
    Paint within(const Transform& inner, Color tint = WHITE) const {
        return {transform * inner, color * tint, blendMode, grayscale, clip};
    }
};

/// A corner of a triangle, in pixels of the composed frame.
struct Vertex {
    float x = 0;
    float y = 0;
    Pixel color;
    float u = 0;
    float v = 0;
};

/// Triangles that one draw call can draw.
struct Batch {
    const Texture* texture = nullptr;  ///< Null for plain colour.
    BlendMode blendMode = BlendMode::Normal;
    Rect clip;  ///< In content coordinates.
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;  ///< The indices count from `firstVertex`.
    std::size_t indexCount = 0;
};

/// One frame as a list of triangles, batched by texture. It is good until the next frame runs.
class Canvas {
public:
    void clear();

    void drawPicture(const Picture& picture, const Rect& box, const Paint& paint);
    void fillRect(const Rect& box, const Paint& paint);
    /// Fills a convex outline, given clockwise, with a smooth edge.
    void fillConvex(std::span<const Point> outline, const Paint& paint);
    /// Draws a smooth-edged band along the points.
    void strokePath(std::span<const Point> points, double width, bool closed, const Paint& paint);
    /// Joins batches of one texture wherever nothing that is drawn between them overlaps the later one.
    void mergeBatches();

    const std::vector<Vertex>& vertices() const { return allVertices; }
    const std::vector<int>& indices() const { return allIndices; }
    const std::vector<Batch>& batches() const { return allBatches; }

private:
    /// One copy of a path, moved outward by `offset` pixels.
    struct Ring {
        double offset = 0;
        bool opaque = true;
    };

    void addQuad(const Texture* texture, const Rect& uv, const Rect& box, const Paint& paint);
    int addRings(std::span<const Point> points, bool closed, std::span<const Ring> rings, const Paint& paint);
    void useBatch(const Texture* texture, const Paint& paint);
    void addTriangle(int first, int second, int third);

    std::vector<Vertex> allVertices;
    std::vector<int> allIndices;
    std::vector<Batch> allBatches;
};

}  // namespace velmora
