// The yardstick for the game's first frame: an SDL window opened as the game opens its own, with one frame
// presented in it. It stays open until it is closed or the signal to quit arrives.
#include <SDL.h>

#include <algorithm>
#include <cstdio>

namespace {

/// The game's window at its default screen, as large as the game would make it on this desktop.
constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr double DESKTOP_SHARE = 0.9;

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Rect desktop{};
    double scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min({1.0, DESKTOP_SHARE * desktop.w / WIDTH, DESKTOP_SHARE * desktop.h / HEIGHT});
    }
    SDL_Window* window = SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(WIDTH * scale), static_cast<int>(HEIGHT * scale),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
    return 0;
}
