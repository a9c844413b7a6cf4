#include <benchmark/benchmark.h>

#include "board/ge_match3.h"
#include "drive/driver.h"
#include "drive/game_state.h"

namespace velmora {
namespace {

constexpr std::string_view LARGEST_BOARD =
    "w:8|h:8|rounds:1000000|categories:5|s1:g1|s2:g2|s3:g3|s4:g4|s5:g5|extramatch:true|b1:b1|b2:b2|b3:b3|"
    "bg:board_8.png|offx:14|offy:14|itemw:42|itemh:42|itemscale:0.95";
/// Far longer than any cascade, so that a board that stops answering fails rather than hangs.
constexpr Millis CASCADE_LIMIT = 60s;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// The frames, each with its draw list, from a tap on a cross bomb that reaches two more until the board is
/// still again. The budget is 1 ms at the 99th percentile.
void crossBombCascade(benchmark::State& state) {
    const ScratchFolder data;
    Driver driver({.data = data.path()});
    Engine& engine = driver.app.engine;
    // The guide greets a new player above every screen, and would take the taps meant for the board.
    while (driver.app.widgets.pop_talking.isShowing()) {
        driver.tap("btnContinue");
    }
    driver.app.mgr_game.set("match_tutorial", true);
    driver.app.mgr_game.set("bomb_tutorial", true);
    MatchRec record = driver.app.mgr_game.getMatchRec(LARGEST_BOARD).value();
    // Goals out of reach, so that the collected tiles fly as they do in play.
    record.req_s1 = record.req_s2 = record.rounds;
    engine.scenes.go("scn_match3", {}, record);
    driver.wait(1s);
    driver.tap("btnOK");
    Board& board = *shownBoard(engine);
    const auto still = [&] { return board.state() == GAMESTATE_NORMAL; };
    if (!driver.waitUntil(still, CASCADE_LIMIT)) {
        state.SkipWithError("The board never came to rest");
        return;
    }

    Canvas canvas;
    std::vector<double> frames;
    for ([[maybe_unused]] auto each : state) {
        for (const CellPos cell : {CellPos{4, 4}, {7, 4}, {4, 7}}) {
            board.changeItem(cell, record.b3);
        }
        auto begin = std::chrono::steady_clock::now();
        driver.tapAt(board.screenPosition({4, 4}));
        if (still()) {
            state.SkipWithError("The tap set off no bomb");
            return;
        }
        for (Millis played{0}; !still(); played += FRAME_TIME) {
            if (played > CASCADE_LIMIT) {
                state.SkipWithError("The cascade never came to rest");
                return;
            }
            driver.wait(FRAME_TIME);
            engine.display.draw(canvas);
            const auto end = std::chrono::steady_clock::now();
            frames.push_back(Millis(end - std::exchange(begin, end)).count());
        }
    }
    if (frames.empty()) return;
    state.counters["frame_p50_ms"] = percentile(frames, 0.5);
    state.counters["frame_p99_ms"] = percentile(frames, 0.99);
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(crossBombCascade)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
