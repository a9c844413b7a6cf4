#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "ui/asprite.h"

namespace velmora {
namespace {

/// One frame with this many sporelings playing, the sprite with the most parts.
void frameWithAnimations(benchmark::State& state) {
    const ScratchFolder folder;
    Driver driver({.data = folder.path()});
    Core& core = driver.app.core;
    const SpriteDataPtr data = newSpriteData(core, "dat/sprite_body.jsn");
    for (int i = 0; i < state.range(0); ++i) {
        playLooping(core, core.engine.display.stage(), data, {data->anim.begin()->first});
    }

    for ([[maybe_unused]] auto each : state) {
        driver.wait(FRAME_TIME);
    }
}
BENCHMARK(frameWithAnimations)->Arg(150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
