#include "platform/display/canvas.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

/// Half the width, in pixels, of the fade that smooths a shape's edge.
constexpr double FEATHER = 0.5;
/// Keeps a renderer that truncates texture coordinates from slipping to the pixel before.
constexpr double TEXEL_BIAS = 1.0 / 64;
/// Keeps two edges that meet on a half pixel from being rounded apart.
constexpr double SNAP_BIAS = 1e-4;
/// SDL's software renderer copies any exact rectangle as if it were upright, which loses a quarter turn.
/// Each corner of a turned picture is off by this much more than the one before, in pixels.
constexpr Point TURN_SKEW{1.0 / 512, 1.0 / 512};
/// The same renderer overflows, and reads outside the texture, on a large turned triangle. So a large turned
/// picture is drawn as a grid of cells of this many units at most.
constexpr double LARGEST_TURNED_CELL = 128;
constexpr double MOST_CELLS_ACROSS = 32;
/// Limits how far a sharp corner may stick out.
constexpr double MIN_CORNER_COSINE = 0.25;

std::uint8_t toByte(double share) {
    return share > 0 ? static_cast<std::uint8_t>(std::lround(std::min(share, 1.0) * 255)) : 0;
}

Pixel colorOf(const Paint& paint) {
    const Color& color = paint.color;
    if (!paint.grayscale) return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    const std::uint8_t gray = toByte(luminance(color));
    return {gray, gray, gray, toByte(color.a)};
}

Vertex vertexAt(Point pixel, Pixel color, Point uv = {}) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, static_cast<float>(uv.x),
            static_cast<float>(uv.y)};
}

Point snapped(Point pixel) {
    return {std::floor(pixel.x + 0.5 + SNAP_BIAS), std::floor(pixel.y + 0.5 + SNAP_BIAS)};
}

Point pointIn(const Rect& box, Point share) {
    return {box.x + box.width * share.x, box.y + box.height * share.y};
}

int cellsAcross(const Rect& reach) {
    const double needed = std::ceil(std::max(reach.width, reach.height) / LARGEST_TURNED_CELL);
    return static_cast<int>(std::clamp(needed, 1.0, MOST_CELLS_ACROSS));
}

/// 0 to 3 around the first cell of a grid; every other cell has the same four in some order.
int clockwiseCorner(int column, int row) {
    return row % 2 == 0 ? column % 2 : 3 - column % 2;
}

/// The unit vector to the left of the way from one point to another.
Point normalOf(Point from, Point to) {
    const Point way = to - from;
    return way.length() > 0 ? Point{way.y, -way.x} * (1 / way.length()) : Point{};
}

/// The offset that moves both edges at a corner outward by one.
Point mitreAt(Point before, Point corner, Point after) {
    const Point first = normalOf(before, corner);
    const Point second = normalOf(corner, after);
    const double cosine = first.x * second.x + first.y * second.y;
    return (first + second) * (1 / std::max(1 + cosine, MIN_CORNER_COSINE));
}

}  // namespace

std::optional<BlendMode> blendModeNamed(std::string_view name) {
    if (name == "normal") return BlendMode::Normal;
    if (name == "add") return BlendMode::Add;
    if (name == "multiply") return BlendMode::Multiply;
    if (name == "screen") return BlendMode::Screen;
    return std::nullopt;
}

void Canvas::clear() {
    allVertices.clear();
    allIndices.clear();
    allBatches.clear();
}

void Canvas::drawPicture(const Picture& picture, const Rect& box, const Paint& paint) {
    if (!picture) return;
    const Size whole = picture.texture->size();
    const Rect& area = picture.area;
    const Rect uv{(area.x + TEXEL_BIAS) / whole.width, (area.y + TEXEL_BIAS) / whole.height,
                  (area.width + TEXEL_BIAS) / whole.width, (area.height + TEXEL_BIAS) / whole.height};
    addQuad(paint.grayscale ? &picture.texture->gray() : picture.texture.get(), uv.intersected({0, 0, 1, 1}),
            box, paint);
}

void Canvas::fillRect(const Rect& box, const Paint& paint) {
    addQuad(nullptr, {}, box, paint);
}

void Canvas::addQuad(const Texture* texture, const Rect& uv, const Rect& box, const Paint& paint) {
    const Pixel color = colorOf(paint);
    const Rect reach = paint.transform(box);
    if (color.a == 0 || !std::isfinite(reach.right() + reach.bottom()) ||
        reach.intersected(paint.clip).isEmpty())
        return;

    useBatch(texture, paint);
    const int first = static_cast<int>(allVertices.size());
    const bool upright = paint.transform.isUpright();
    const int cells = upright || !texture ? 1 : cellsAcross(reach);
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Point share{static_cast<double>(column) / cells, static_cast<double>(row) / cells};
            const Point pixel = paint.transform(pointIn(box, share)) * PIXELS_PER_UNIT;
            // Upright pictures sit on whole pixels: they stay sharp, and neighbours meet without a seam.
            const Point place = upright ? snapped(pixel) : pixel + TURN_SKEW * clockwiseCorner(column, row);
            allVertices.push_back(vertexAt(place, color, pointIn(uv, share)));
            if (row == 0 || column == 0) continue;
            const int corner = first + row * (cells + 1) + column;
            const int above = corner - (cells + 1);
            addTriangle(above - 1, above, corner);
            addTriangle(above - 1, corner, corner - 1);
        }
    }
}

void Canvas::fillConvex(std::span<const Point> outline, const Paint& paint) {
    if (outline.size() < 3 || paint.color.a <= 0) return;
    const Transform& t = paint.transform;
    const double outward = t.a * t.d > t.b * t.c ? FEATHER : -FEATHER;
    const int first = addRings(outline, true, std::array{Ring{-outward}, Ring{outward, false}}, paint);
    for (int i = 2; i < static_cast<int>(outline.size()); ++i) {
        addTriangle(first, first + i - 1, first + i);
    }
}

void Canvas::strokePath(std::span<const Point> points, double width, bool closed, const Paint& paint) {
    if (points.size() < 2 || width <= 0 || paint.color.a <= 0) return;
    const double half = width * std::hypot(paint.transform.a, paint.transform.b) * PIXELS_PER_UNIT / 2;
    const double core = std::max(0.0, half - FEATHER);
    addRings(points, closed,
             std::array{Ring{-half - FEATHER, false}, Ring{-core}, Ring{core}, Ring{half + FEATHER, false}},
             paint);
}

/// Adds the rings one after the other, fills the strips between them, and gives the first vertex.
int Canvas::addRings(std::span<const Point> points, bool closed, std::span<const Ring> rings,
                     const Paint& paint) {
    useBatch(nullptr, paint);
    const int first = static_cast<int>(allVertices.size());
    const int count = static_cast<int>(points.size());
    const auto pixelAt = [&](int i) {
        return paint.transform(points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]) *
               PIXELS_PER_UNIT;
    };
    for (const Ring& ring : rings) {
        Pixel color = colorOf(paint);
        if (!ring.opaque) color.a = 0;
        for (int i = 0; i < count; ++i) {
            const Point mitre = mitreAt(pixelAt(i - 1), pixelAt(i), pixelAt(i + 1));
            allVertices.push_back(vertexAt(pixelAt(i) + mitre * ring.offset, color));
        }
    }
    for (int strip = 0; strip + 1 < static_cast<int>(rings.size()); ++strip) {
        const int inner = first + strip * count;
        for (int i = 0; i < (closed ? count : count - 1); ++i) {
            const int next = (i + 1) % count;
            addTriangle(inner + i, inner + count + i, inner + count + next);
            addTriangle(inner + i, inner + count + next, inner + next);
        }
    }
    return first;
}

void Canvas::useBatch(const Texture* texture, const Paint& paint) {
    if (!allBatches.empty()) {
        const Batch& last = allBatches.back();
        if (last.texture == texture && last.blendMode == paint.blendMode && last.clip == paint.clip) return;
    }
    allBatches.push_back({texture, paint.blendMode, paint.clip, allVertices.size(), 0, allIndices.size()});
}

void Canvas::addTriangle(int first, int second, int third) {
    Batch& batch = allBatches.back();
    for (const int vertex : {first, second, third}) {
        allIndices.push_back(vertex - static_cast<int>(batch.firstVertex));
    }
    batch.indexCount += 3;
    batch.vertexCount = allVertices.size() - batch.firstVertex;
}

}  // namespace velmora
