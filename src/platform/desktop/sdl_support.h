#pragma once

#include <SDL.h>

#include <memory>

#include "platform/display/bitmap.h"

namespace velmora {

/// Frees a C library's object with that library's own function.
template <auto Free>
struct FreedBy {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, FreedBy<SDL_FreeSurface>>;

/// The byte order of `Pixel`.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_RGBA32;

/// Takes over the surface, which may be null.
std::optional<Bitmap> toBitmap(SDL_Surface* surface);

}  // namespace velmora
