#include "screens/shell/scn_splash.h"

#include "core/transitionSP.h"

namespace velmora {

namespace {

constexpr double SEED_SCALE = 0.1;
constexpr double OVERSHOOT_SCALE = 1.5;
constexpr Millis GROW = 300ms;
constexpr Millis SETTLE = 120ms;

}  // namespace

void SplashScene::create() {
    load("scn_splash.tui");
    // Whoever spoke in the game has nothing to say outside it.
    widgets.pop_talking.close();
    mgr_audio.playSound("logo");
    unfinished = 2;
    // The badge pops first; the name follows it, and then stays a while.
    popIn("sprIcon2", 0ms, 200ms, 0ms);
    popIn("sprIcon", 100ms, 400ms, 1800ms);
}

void SplashScene::popIn(const std::string& elementId, Millis before, Millis after, Millis hold) {
    TuiObject& logo = element(elementId);
    // Multiples of the scale that the layout gives it.
    const double scale = logo.xScale;
    const auto scaled = [scale](Millis time, double alpha, double factor) {
        return TransitionStep{
            .time = time, .alpha = alpha, .xScale = scale * factor, .yScale = scale * factor};
    };
    std::vector<TransitionStep> steps;
    if (before > 0ms) steps.push_back({.time = before});
    steps.push_back(scaled(0ms, 0, SEED_SCALE));
    steps.push_back({.time = after});
    steps.push_back(scaled(GROW, 1, OVERSHOOT_SCALE));
    steps.push_back(scaled(SETTLE, 1, 1));
    if (hold > 0ms) steps.push_back({.time = hold});
    transitionSP::to(logo, std::move(steps), [this] { onSequenceEnded(); });
}

void SplashScene::onSequenceEnded() {
    if (--unfinished == 0) scenes.go("scn_mainmenu", fade(300ms));
}

}  // namespace velmora
