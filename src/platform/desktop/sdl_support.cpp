/*
 * Turns an SDL surface into a Bitmap, converting the pixel format where it differs, and frees the
 * surface on every path.
 */
#include "platform/desktop/sdl_support.h"

namespace velmora {

std::optional<Bitmap> toBitmap(SDL_Surface* given) {
    SurfacePtr surface(given);
    if (surface && surface->format->format != BITMAP_FORMAT) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), BITMAP_FORMAT, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap = Bitmap::filled(surface->w, surface->h);
    // Surface rows may be padded to their pitch while the bitmap's are packed, so each side passes
    // its own row length.
    SDL_ConvertPixels(surface->w, surface->h, BITMAP_FORMAT, surface->pixels, surface->pitch, BITMAP_FORMAT,
                      bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

}  // namespace velmora
