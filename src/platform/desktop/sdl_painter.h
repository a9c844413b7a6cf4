#pragma once

#include <map>

#include "platform/desktop/sdl_support.h"
#include "platform/display/canvas.h"

namespace velmora {

using RendererPtr = std::unique_ptr<SDL_Renderer, FreedBy<SDL_DestroyRenderer>>;
using SdlTexturePtr = std::unique_ptr<SDL_Texture, FreedBy<SDL_DestroyTexture>>;

/// The pixels that a content area is composed on.
SDL_Point framePixels(Size content);

/// Draws canvases with an SDL renderer, and keeps that renderer's copies of the textures.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer& renderer) : renderer(&renderer) {}

    /// Replaces what the renderer's target holds.
    void paint(const Canvas& canvas);
    /// For when the graphics device has lost its textures.
    void forgetTextures() { uploads.clear(); }

private:
    struct Upload {
        std::weak_ptr<const Texture> original;
        int revision = -1;
        SdlTexturePtr copy;
    };

    void paintBatch(const Canvas& canvas, const Batch& batch);
    SDL_Texture* copyOf(const Texture& texture);

    SDL_Renderer* renderer;
    std::map<const Texture*, Upload> uploads;
};

}  // namespace velmora
