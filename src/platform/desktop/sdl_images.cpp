/*
 * Measures, decodes and saves images through SDL_image. Measuring takes a PNG's size straight from
 * its header, and decodes the whole file only for other formats.
 */
#include "platform/desktop/sdl_images.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

#include "platform/desktop/sdl_support.h"

namespace velmora {

namespace {

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
// The 8-byte signature is followed by the first chunk's 4-byte length and 4-byte type, which puts
// the width at 16 and the height 4 bytes later.
constexpr std::size_t PNG_WIDTH_AT = 16;
constexpr std::size_t PNG_HEIGHT_AT = 20;
constexpr double LARGEST_SIDE = 8192;

double bigEndian(std::string_view fourBytes) {
    double value = 0;
    // Unsigned, so that bytes above 127 do not count as negative. The bytes 0, 0, 2, 208 give 2 *
    // 256 + 208 = 720.
    for (const unsigned char byte : fourBytes) {
        value = value * 256 + byte;
    }
    return value;
}

}  // namespace

std::optional<Size> SdlImages::measure(const Path& file) {
    // Just enough to reach the end of the height. A file of fewer than 24 bytes fails the read and
    // has no size, whatever its format.
    std::array<char, PNG_HEIGHT_AT + 4> bytes{};
    if (!isFile(file) || !std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size()))
        return std::nullopt;

    const std::string_view header(bytes.data(), bytes.size());
    Size size;
    if (header.starts_with(PNG_SIGNATURE)) {
        size = {bigEndian(header.substr(PNG_WIDTH_AT, 4)), bigEndian(header.substr(PNG_HEIGHT_AT, 4))};
    } else if (const auto bitmap = decode(file)) {
        size = {1.0 * bitmap->width, 1.0 * bitmap->height};
    }
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > LARGEST_SIDE)
        return std::nullopt;
    return size;
}

std::optional<Bitmap> SdlImages::decode(const Path& file) {
    return toBitmap(IMG_Load(file.c_str()));
}

// The surface borrows the bitmap's pixels instead of copying them, with rows of 4 bytes a pixel
// and no padding.
bool SdlImages::savePng(const Bitmap& bitmap, const Path& file) {
    // SDL only reads the pixels, but its surfaces know no const.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()),
                                                                bitmap.width, bitmap.height, 32,
                                                                bitmap.width * 4, BITMAP_FORMAT));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace velmora
