#include "bench_play.h"

namespace velmora {
namespace {

/// Far longer than a duel or a battle of the samples, so that one that never ends fails rather than hangs.
constexpr Millis PLAY_LIMIT = 600s;

/// A screen that plays by itself, from its sample, once it has been started.
struct SelfPlay {
    std::string screen;
    std::function<void(Driver&)> start;
    std::function<bool(const Driver&)> isOver;
};

/// The frames of whole plays, each in a new game, from the start to the result, each with its draw list.
void timeWholePlays(benchmark::State& state, const SelfPlay& play) {
    FrameTimes times;
    for ([[maybe_unused]] auto each : state) {
        QuietDriver game;
        Driver& driver = game.driver;
        driver.app.screens.open(play.screen);
        play.start(driver);
        if (!times.runUntil(
                driver, [&] { return play.isOver(driver); }, PLAY_LIMIT)) {
            state.SkipWithError("The play never ended");
            return;
        }
    }
    times.report(state);
}

/// Duels that the game fights for the player. The budget is 1 ms at the 99th percentile.
void duelFrame(benchmark::State& state) {
    timeWholePlays(state, {.screen = "scn_match_duel",
                           .start =
                               [](Driver& driver) {
                                   driver.wait(1s);
                                   driver.tap("btnOKAuto");
                               },
                           .isOver =
                               [](const Driver& driver) {
                                   return driver.app.engine.scenes.overlayName() == "pop_duel_finish";
                               }});
}
BENCHMARK(duelFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

/// Battles on the sample stage, which the fighter plays alone until the result. The budget is 1 ms at the
/// 99th percentile.
void battleFrame(benchmark::State& state) {
    timeWholePlays(state, {.screen = "scn_battle",
                           .start = [](Driver& /*driver*/) {},
                           .isOver =
                               [](const Driver& driver) {
                                   return driver.app.engine.scenes.currentName() != "scn_battle";
                               }});
}
BENCHMARK(battleFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
