/*
 * Hands out one shared texture for each path while somebody still holds it. The table keeps only
 * weak pointers, so a texture goes with its last user and is made again on the next load. Loading
 * only measures the image; decoding waits until the pixels are asked for.
 */
#include "platform/display/textures.h"

namespace velmora {

TexturePtr Textures::load(std::string_view file, Directory directory) {
    const auto path = directories.pathFor(file, directory);
    if (const auto known = path ? loaded.find(*path) : loaded.end(); known != loaded.end()) {
        if (TexturePtr texture = known->second.lock()) return texture;
    }
    const auto pixelSize = path ? codec.measure(*path) : std::nullopt;
    if (!pixelSize) {
        missing.report("image", file);
        return nullptr;
    }
    // The name is copied because `file` is only a view. The source also uses `this`, so Textures
    // must outlive any request for pixels.
    auto texture =
        std::make_shared<const Texture>(*pixelSize, filter, [this, path, name = std::string(file)] {
            auto bitmap = codec.decode(*path);
            if (!bitmap) missing.report("image", name);
            return std::move(bitmap).value_or(Bitmap{});
        });
    loaded[*path] = texture;
    return texture;
}

std::size_t Textures::memoryUsed() const {
    double pixels = 0;
    for (const auto& [path, entry] : loaded) {
        if (const TexturePtr texture = entry.lock())
            pixels += texture->pixelSize.width * texture->pixelSize.height;
    }
    return static_cast<std::size_t>(pixels) * sizeof(Pixel);
}

}  // namespace velmora
