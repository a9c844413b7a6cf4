#pragma once

#include <functional>
#include <memory>

#include "platform/display/bitmap.h"
#include "platform/screen.h"

namespace velmora {

enum class TextureFilter { Nearest, Linear };

/// A picture that can be drawn. It keeps no pixels: a renderer asks for them when it first draws it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(Size pixelSize, TextureFilter filter, std::function<Bitmap()> source)
        : pixelSize(pixelSize), filter(filter), source(std::move(source)) {}

    const Size pixelSize;
    const TextureFilter filter;
    /// Raised whenever the source would give other pixels.
    int revision = 0;

    /// The size in content units.
    Size size() const { return {pixelSize.width / PIXELS_PER_UNIT, pixelSize.height / PIXELS_PER_UNIT}; }
    /// Empty when the file turns out to be damaged.
    Bitmap pixels() const { return source(); }
    /// The same picture without its colours.
    const Texture& gray() const;

private:
    std::function<Bitmap()> source;
    mutable std::shared_ptr<Texture> grayTwin;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// A rectangle of a texture, in content units. One without a texture draws nothing.
struct Picture {
    TexturePtr texture;
    Rect area;

    Picture() = default;
    /// The whole texture, which may be null.
    Picture(TexturePtr whole);
    Picture(TexturePtr texture, Rect area) : texture(std::move(texture)), area(area) {}

    explicit operator bool() const { return texture != nullptr; }
    /// This picture seen through a mask centred on it: white shows, black and what lies outside hide.
    Picture maskedBy(const TexturePtr& mask) const;
};

/// A texture cut into frames.
struct ImageSheet {
    TexturePtr texture;
    std::vector<Rect> frames;

    /// Frames of one size, row by row.
    static ImageSheet grid(TexturePtr texture, Size frameSize, int numFrames);

    int numFrames() const { return static_cast<int>(frames.size()); }
    /// Frames count from 1; any other number gives an empty picture.
    Picture frame(int index) const;
};

}  // namespace velmora
