#pragma once

#include <map>

#include "platform/display/texture.h"
#include "platform/missing.h"

namespace velmora {

/// Loads image files as textures. A file is loaded once for as long as anyone holds its texture.
class Textures {
public:
    Textures(const Directories& directories, ImageCodec& codec, Missing& missing)
        : directories(directories), codec(codec), missing(missing) {}

    /// For the textures loaded from now on.
    TextureFilter filter = TextureFilter::Linear;

    /// Null, and noted as missing, when the file is not a readable image.
    TexturePtr load(std::string_view file, Directory directory = Directory::Resource);
    /// Bytes that the textures in use take when drawn.
    std::size_t memoryUsed() const;
    /// Files known, those whose textures have gone included.
    int heldCount() const { return static_cast<int>(loaded.size()); }

private:
    const Directories& directories;
    ImageCodec& codec;
    Missing& missing;
    std::map<Path, std::weak_ptr<const Texture>> loaded;
};

}  // namespace velmora
