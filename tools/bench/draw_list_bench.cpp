#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "platform/display/image.h"

namespace velmora {
namespace {

/// One frame and its draw list, with this many moving sprites on the stage.
void frameWithSprites(benchmark::State& state) {
    const ScratchFolder data;
    Driver driver({.data = data.path()});
    Display& display = driver.app.engine.display;
    const TexturePtr coin = display.textures.load("res/images/coin.png");
    for (int i = 0; i < state.range(0); ++i) {
        display.stage().add<Image>(coin).tween({.time = 100h, .x = 300.0, .y = 1.0 * i});
    }

    Canvas canvas;
    for ([[maybe_unused]] auto each : state) {
        driver.wait(FRAME_TIME);
        display.draw(canvas);
    }
    state.counters["draw_calls"] = static_cast<double>(canvas.batches().size());
}
BENCHMARK(frameWithSprites)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
