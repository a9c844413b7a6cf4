/*
 * Derives pictures from other pictures: gray twins, masked copies and frames of a sheet. The first
 * two are textures whose sources compute the pixels only when asked, while a frame is just a
 * rectangle of the shared texture.
 */
#include "platform/display/texture.h"

#include <cmath>

#include "platform/color.h"

namespace velmora {

namespace {

std::uint8_t brightness(Pixel pixel) {
    return static_cast<std::uint8_t>(std::lround(luminance({pixel.r * 1.0, pixel.g * 1.0, pixel.b * 1.0})));
}

Bitmap cutThroughMask(const Bitmap& whole, const Rect& area, const Bitmap& mask) {
    Bitmap cut = Bitmap::filled(toPixels(area.width), toPixels(area.height));
    const int left = toPixels(area.x);
    const int top = toPixels(area.y);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            // Lines up the centres: a mask 100 wide over a cut of 60 is read from column 20, and
            // one of 40 from column -10, where `contains` skips the pixel.
            const int maskX = x + (mask.width - cut.width) / 2;
            const int maskY = y + (mask.height - cut.height) / 2;
            if (!whole.contains(left + x, top + y) || !mask.contains(maskX, maskY)) continue;
            const Pixel cover = mask.at(maskX, maskY);
            Pixel& pixel = cut.at(x, y) = whole.at(left + x, top + y);
            // Both the mask's brightness and its own alpha count: an alpha of 200 under an opaque
            // mask pixel of brightness 128 becomes 100.
            pixel.a = static_cast<std::uint8_t>(pixel.a * brightness(cover) * cover.a / (255 * 255));
        }
    }
    return cut;
}

}  // namespace

const Texture& Texture::gray() const {
    if (!grayTwin) {
        // The twin copies the source instead of pointing back here, so its pixels don't depend on
        // this object.
        grayTwin = std::make_shared<Texture>(pixelSize, filter, [colored = source] {
            Bitmap bitmap = colored();
            for (Pixel& pixel : bitmap.pixels) {
                pixel.r = pixel.g = pixel.b = brightness(pixel);
            }
            return bitmap;
        });
    }
    // Passed on at each call, so a renderer sees a change in the original only after asking for
    // gray() again.
    grayTwin->revision = revision;
    return *grayTwin;
}

Picture::Picture(TexturePtr whole) : texture(std::move(whole)) {
    if (texture) area = {0, 0, texture->size().width, texture->size().height};
}

Picture Picture::maskedBy(const TexturePtr& mask) const {
    if (!texture || !mask) return *this;
    const Size pixelSize{area.width * PIXELS_PER_UNIT, area.height * PIXELS_PER_UNIT};
    // The source holds its own copies of the picture and the mask pointer, which keeps both
    // textures alive until the pixels are wanted.
    return {std::make_shared<const Texture>(pixelSize, texture->filter, [plain = *this, mask] {
        return cutThroughMask(plain.texture->pixels(), plain.area, mask->pixels());
    })};
}

ImageSheet ImageSheet::grid(TexturePtr texture, Size frameSize, int numFrames) {
    ImageSheet sheet{std::move(texture)};
    if (!sheet.texture || frameSize.width < 1 || frameSize.height < 1) return sheet;
    // Only whole frames count: a texture of 256 by 128 with frames of 100 by 100 gives 2 columns
    // and 1 row, so at most 2 frames. If no frame fits, the loop never runs and never divides by
    // 0.
    const int columns = static_cast<int>(sheet.texture->size().width / frameSize.width);
    const int rows = static_cast<int>(sheet.texture->size().height / frameSize.height);
    for (int i = 0; i < std::min(numFrames, columns * rows); ++i) {
        const int row = i / columns;
        sheet.frames.push_back(
            {i % columns * frameSize.width, row * frameSize.height, frameSize.width, frameSize.height});
    }
    return sheet;
}

Picture ImageSheet::frame(int index) const {
    if (index < 1 || index > numFrames()) return {};
    return {texture, frames[index - 1]};
}

}  // namespace velmora
