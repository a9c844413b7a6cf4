#include "bench_play.h"

namespace velmora {
namespace {

/// Two minutes of play.
constexpr int FRAMES = 7200;

/// A frame's update and draw list on the fully built home land, with every counter and card showing, the
/// hub's pass every 150 ms among them. The budget: `p99_ms` under 1, at most 60 `draw_calls`.
void hubFrame(benchmark::State& state, CellState producers) {
    QuietDriver game;
    buildEverywhere(game.driver.app, producers);
    game.driver.wait(1s);

    FrameTimes times;
    for ([[maybe_unused]] auto each : state) {
        times.run(game.driver);
    }
    times.report(state);
}
BENCHMARK_CAPTURE(hubFrame, working, MAPCELLSTATE_PRODUCING)
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hubFrame, ready, MAPCELLSTATE_PRODUCED)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
