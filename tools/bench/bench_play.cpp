/*
 * Prepares heavy scenes for the benchmarks and measures their frames. FrameTimes runs the driver
 * one frame at a time and collects wall time, processor time and draw calls, which report turns
 * into counters. buildEverywhere fills the hub with buildings, and LargestBoard opens a match and
 * waits until its board is at rest, so that the setup stays out of the measured frames.
 */
#include "bench_play.h"

#include <ctime>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "screens/hub/scn_map.h"

namespace velmora {

namespace {

constexpr std::array PRODUCERS{"lorry_5", "breed_5", "sporemachine_4", "automat_4"};
constexpr std::string_view LARGEST_BOARD =
    "w:8|h:8|rounds:1000000|categories:5|s1:g1|s2:g2|s3:g3|s4:g4|s5:g5|extramatch:true|b1:b1|b2:b2|b3:b3|"
    "bg:board_8.png|offx:14|offy:14|itemw:42|itemh:42|itemscale:0.95";

// Takes a copy, so sorting leaves the caller's samples in order. The index is rounded down: of 100
// values, a share of 0.99 gives 98.01 and so index 98. The list must not be empty, since size() -
// 1 would wrap around; report returns early for that reason.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// In milliseconds, of this thread.
double processorTime() {
    // Time spent sleeping or in other threads is not counted, so a frame with much more wall time
    // than processor time was mostly waiting.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * static_cast<double>(now.tv_sec) + 1e-6 * static_cast<double>(now.tv_nsec);
}

MapObject& openHub(App& app) {
    app.screens.open("scn_map");
    return *dynamic_cast<MapScene&>(*app.engine.scenes.current()).map();
}

}  // namespace

// Input, update and drawing all fall within both measurements. The processor clock is read first
// and last, so it also covers the few steps around the wall clock.
void FrameTimes::run(Driver& driver, const std::function<void()>& input) {
    const double processorStart = processorTime();
    const auto start = std::chrono::steady_clock::now();
    if (input) input();
    driver.wait(FRAME_TIME);
    driver.app.engine.display.draw(canvas);
    millis.push_back(Millis(std::chrono::steady_clock::now() - start).count());
    processorMillis.push_back(processorTime() - processorStart);
    drawCalls = std::max(drawCalls, canvas.batches().size());
}

bool FrameTimes::runUntil(Driver& driver, const std::function<bool()>& condition, Millis limit) {
    // The condition is checked before each frame and once more after the last. With a limit of
    // three frames it is tested four times, and one that already holds costs no frame at all.
    for (int frame = framesIn(limit); !condition(); --frame) {
        if (frame == 0) return false;
        run(driver);
    }
    return true;
}

void FrameTimes::report(benchmark::State& state) const {
    if (millis.empty()) return;
    state.counters["p50_ms"] = percentile(millis, 0.5);
    state.counters["p99_ms"] = percentile(millis, 0.99);
    state.counters["cpu_p50_ms"] = percentile(processorMillis, 0.5);
    state.counters["cpu_p99_ms"] = percentile(processorMillis, 0.99);
    state.counters["frames"] = static_cast<double>(millis.size());
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

void buildEverywhere(App& app, CellState producers) {
    const Services services(app.widgets);
    std::size_t plots = 0;
    for (const DrawnCell& drawn : openHub(app).drawnCells()) {
        if (drawn.terrain == "base") putBuilding(services, drawn.cell, "magicwood_8", MAPCELLSTATE_PRODUCING);
        // The counter advances on plots alone, so the producers take turns evenly however the
        // other terrains are mixed in. The fifth plot gets the first producer again.
        if (drawn.terrain == "plot")
            putBuilding(services, drawn.cell, PRODUCERS[plots++ % PRODUCERS.size()], producers);
        if (drawn.terrain == "meadow") putBuilding(services, drawn.cell, "wildmushroom_1_1");
        if (drawn.terrain == "dock") putBuilding(services, drawn.cell, "boat_1");
    }
    for (const char* statistic :
         {"sum_mushroom_total", "sum_rare_mushroom_total", "sum_water", "mushroom", "rare_mushroom"}) {
        app.mgr_game.set(statistic, 1);
    }
    openHub(app).selection.setSelected(HOME_BASE);
}

LargestBoard::LargestBoard(benchmark::State& state) {
    // The guide greets a new player above every screen, and would take the taps meant for the board.
    while (driver.app.widgets.pop_talking.isShowing()) {
        driver.tap("btnContinue");
    }
    driver.app.mgr_game.set("match_tutorial", true);
    driver.app.mgr_game.set("bomb_tutorial", true);
    MatchRec record = driver.app.mgr_game.getMatchRec(LARGEST_BOARD).value();
    // Raises both requirements to the million rounds of the record, so that a few matches do not
    // meet them while frames are measured.
    record.req_s1 = record.req_s2 = record.rounds;
    driver.app.engine.scenes.go("scn_match3", {}, record);
    driver.wait(1s);
    driver.tap("btnOK");
    Board* shown = shownBoard(driver.app.engine);
    // The board is handed out only once it accepts moves. SkipWithError marks the run as failed
    // but does not leave the calling function, so a benchmark has to check before it uses the
    // board.
    if (driver.waitUntil([&] { return shown->state() == GAMESTATE_NORMAL; }, CASCADE_LIMIT)) {
        board = shown;
    } else {
        state.SkipWithError("The board never came to rest");
    }
}

}  // namespace velmora
