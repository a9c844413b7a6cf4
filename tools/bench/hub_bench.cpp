#include <benchmark/benchmark.h>

#include <sstream>

#include "app/sample_buildings.h"
#include "drive/driver.h"
#include "map/obj_map.h"
#include "screens/hub/scn_map.h"

namespace velmora {
namespace {

/// Two minutes of play.
constexpr int FRAMES = 7200;
constexpr std::array PRODUCERS{"lorry_5", "breed_5", "sporemachine_4", "automat_4"};

MapObject& openHub(App& app) {
    app.screens.open("scn_map");
    return *dynamic_cast<MapScene&>(*app.engine.scenes.current()).map();
}

/// Fills every cell that can hold something; the plots get producers, which all have a bar or a bubble.
void buildEverywhere(App& app, CellState state) {
    const Services services(app.widgets);
    std::size_t plots = 0;
    for (const DrawnCell& drawn : openHub(app).drawnCells()) {
        if (drawn.terrain == "base") putBuilding(services, drawn.cell, "magicwood_8", MAPCELLSTATE_PRODUCING);
        if (drawn.terrain == "plot")
            putBuilding(services, drawn.cell, PRODUCERS[plots++ % PRODUCERS.size()], state);
        if (drawn.terrain == "meadow") putBuilding(services, drawn.cell, "wildmushroom_1_1");
        if (drawn.terrain == "dock") putBuilding(services, drawn.cell, "boat_1");
    }
    for (const char* statistic :
         {"sum_mushroom_total", "sum_rare_mushroom_total", "sum_water", "mushroom", "rare_mushroom"}) {
        app.mgr_game.set(statistic, 1);
    }
}

/// A frame's update and draw list on the fully built home land, with every counter and card showing.
/// The budget: under 1000 for `p99_us`, at most 60 `draw_calls`.
void hubFrame(benchmark::State& state, CellState producers) {
    const ScratchFolder data;
    std::ostringstream console;
    Driver driver({.data = data.path(), .console = &console});
    buildEverywhere(driver.app, producers);
    openHub(driver.app).selection.setSelected(HOME_BASE);
    driver.wait(1s);

    Canvas canvas;
    std::vector<double> micros;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto each : state) {
        const auto start = std::chrono::steady_clock::now();
        driver.wait(FRAME_TIME);
        driver.app.engine.display.draw(canvas);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, canvas.batches().size());
    }
    std::ranges::sort(micros);
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK_CAPTURE(hubFrame, working, MAPCELLSTATE_PRODUCING)
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(hubFrame, ready, MAPCELLSTATE_PRODUCED)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
