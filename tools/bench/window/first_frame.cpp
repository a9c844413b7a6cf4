// Loaded before SDL into a program that the benchmarks start, it notes the moments that the first two frames
// are presented: the lines "first frame NANOSECONDS" and "second frame NANOSECONDS" on standard error, on the
// monotonic clock, which the starter compares with the moment that it started the program. The game's first
// frame is its empty window; the second is the first that it draws.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static int presented = 0;
    present(renderer);
    if (presented == 2) return;
    ++presented;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "%s frame %lld\n", presented == 1 ? "first" : "second",
                 now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}
