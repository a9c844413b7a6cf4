// Loaded before SDL into a program that the benchmarks start, it notes the moment that the first frame is
// presented: one line "first frame NANOSECONDS" on standard error, on the monotonic clock, which the starter
// compares with the moment that it started the program.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

struct SDL_Renderer;

namespace {

using Present = void (*)(SDL_Renderer*);

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool noted = false;
    present(renderer);
    if (noted) return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first frame %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}
