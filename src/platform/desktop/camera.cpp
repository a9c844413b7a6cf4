/*
 * Draws a display into memory with SDL's software renderer, which is set up at the first shot and
 * kept, at that size, for later ones.
 */
#include "platform/desktop/camera.h"

#include "platform/desktop/sdl_painter.h"

namespace velmora {

/// SDL's software renderer and the surface that it draws on.
struct Camera::Darkroom {
    explicit Darkroom(SDL_Point size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {
        if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
        painter.emplace(*renderer);
    }

    // The renderer draws on the surface and the painter on the renderer. Members go in reverse
    // order, so none outlives what it uses.
    SurfacePtr surface;
    RendererPtr renderer;
    std::optional<SdlPainter> painter;
};

Camera::Camera(const Display& display) : display(display) {}

Camera::~Camera() = default;

Bitmap Camera::shoot() {
    if (!darkroom) darkroom = std::make_unique<Darkroom>(framePixels(display.screen.content));
    Canvas canvas;
    display.draw(canvas);
    darkroom->painter->paint(canvas);
    // SDL queues its drawing; without the flush the surface could be read before the picture is on
    // it.
    SDL_RenderFlush(darkroom->renderer.get());
    return toBitmap(SDL_ConvertSurfaceFormat(darkroom->surface.get(), BITMAP_FORMAT, 0)).value_or(Bitmap{});
}

}  // namespace velmora
