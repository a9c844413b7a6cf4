#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/geometry.h"

namespace velmora {

/// One pixel; the colour is not multiplied by the opacity.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    static Bitmap filled(int width, int height, Pixel pixel = {}) {
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height, pixel)};
    }

    bool operator==(const Bitmap&) const = default;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Reads and writes image files.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The size in pixels, found without decoding where the format allows.
    virtual std::optional<Size> measure(const Path& file) = 0;
    virtual std::optional<Bitmap> decode(const Path& file) = 0;
    virtual bool savePng(const Bitmap& bitmap, const Path& file) = 0;
};

}  // namespace velmora
