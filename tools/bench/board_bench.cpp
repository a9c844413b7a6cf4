#include "bench_play.h"
#include "drive/game_state.h"

namespace velmora {
namespace {

/// The frames, each with its draw list, from a tap on a cross bomb that reaches two more until the board is
/// still again. The budget is 1 ms at the 99th percentile.
void crossBombCascade(benchmark::State& state) {
    LargestBoard game(state);
    if (!game.board) return;
    Driver& driver = game.driver;
    Board& board = *game.board;
    const auto still = [&] { return board.state() == GAMESTATE_NORMAL; };

    FrameTimes times;
    for ([[maybe_unused]] auto each : state) {
        for (const CellPos cell : {CellPos{4, 4}, {7, 4}, {4, 7}}) {
            board.changeItem(cell, board.options.b3);
        }
        times.run(driver, [&] { driver.tapAt(board.screenPosition({4, 4})); });
        if (still()) {
            state.SkipWithError("The tap set off no bomb");
            return;
        }
        for (Millis played{0}; !still(); played += FRAME_TIME) {
            if (played > CASCADE_LIMIT) {
                state.SkipWithError("The cascade never came to rest");
                return;
            }
            times.run(driver);
        }
    }
    times.report(state);
}
BENCHMARK(crossBombCascade)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
