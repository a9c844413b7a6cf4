/*
 * Answers platform questions from the device facts, reports the screen rectangle, logs memory use
 * and asks for a rating. The queries keep no state and read the facts or the screen on each call.
 * The rating prompt rests on two settings: a countdown that reviewAlert lowers and answerReview
 * restarts, and a flag that ends the asking.
 */
#include "core/sptools_system.h"

#include <fmt/format.h>

#include <ostream>

#include "core/core.h"

namespace velmora::sptools {

namespace {

// Doubles, so that a division keeps the fraction: 1536 bytes are 1.500 KB.
constexpr double KB = 1024;
constexpr double MB = 1024 * KB;

constexpr std::string_view RATED = "rated";
constexpr std::string_view REVIEW_COUNTDOWN = "lcount";
constexpr int REVIEW_COUNTDOWN_START = 5;
enum ReviewButton { RATE_NOW = 1, RATE_LATER, RATE_NEVER };

const DeviceFacts& factsOf(const Core& core) {
    return core.engine.host.device.facts;
}

Rect screenOf(const Core& core) {
    return core.engine.display.screen.visibleRect();
}

// Only "later" restarts the countdown; any other answer, opening the store included, sets the flag
// that silences reviewAlert.
void answerReview(Core& core, int button) {
    if (button == RATE_NOW) core.engine.host.device.openUrl(core.mgr_lang.getString("App.StoreURL"));
    if (button == RATE_LATER) {
        core.mgr_settings.set(REVIEW_COUNTDOWN, REVIEW_COUNTDOWN_START);
    } else {
        core.mgr_settings.set(RATED, 1);
    }
}

}  // namespace

bool isiOS(const Core& core) {
    // The setting counts only together with a simulator; on a device it changes nothing.
    return (isSimulator(core) && core.cfg.simulatorpretendios) || mgr_cfg::isiOS(factsOf(core));
}

bool isRealiOS(const Core& core) {
    return factsOf(core).platformName == "iPhone OS";
}

bool isApple(const Core& core) {
    return isRealiOS(core);
}

bool isAndroid(const Core& core) {
    return mgr_cfg::isAndroid(factsOf(core));
}

bool isWin(const Core& core) {
    return factsOf(core).platformName == "Win";
}

bool isSimulator(const Core& core) {
    return factsOf(core).environment == "simulator";
}

bool isiPad(const Core& core) {
    return factsOf(core).architecture.starts_with("iPad");
}

bool isiPhone(const Core& core) {
    return factsOf(core).architecture.starts_with("iPhone");
}

double RealScreenX(const Core& core) {
    return screenOf(core).x;
}

double RealScreenY(const Core& core) {
    return screenOf(core).y;
}

double RealScreenWidth(const Core& core) {
    return screenOf(core).width;
}

double RealScreenHeight(const Core& core) {
    return screenOf(core).height;
}

Ticket startMemoryChecking(Core& core) {
    return core.lifetime.every(1s, [&engine = core.engine] {
        engine.host.console << fmt::format("MEMORY = {:.3f} KB\tTEXTURE = {}\n",
                                           engine.host.device.memoryInUse() / KB,
                                           numberToText(engine.display.textures.memoryUsed() / MB));
    });
}

void reviewAlert(Core& core, int playerLevel) {
    SettingsManager& settings = core.mgr_settings;
    // Calls at level 1 or below return before the countdown and do not use it up.
    if (playerLevel <= 1 || settings.getInt(RATED) == 1) return;
    // A fresh countdown goes 5, 4, 3, 2, 1, so the fifth call asks. After "later" the stored 5
    // goes 4, 3, 2, 1, so the fourth does. Until an answer is stored it stays at 1 or less, and
    // the next call asks again.
    const double callsLeft = settings.get(REVIEW_COUNTDOWN).toNumber(REVIEW_COUNTDOWN_START + 1) - 1;
    settings.set(REVIEW_COUNTDOWN, callsLeft);
    if (callsLeft > 1) return;

    const auto text = [&](const char* key) { return core.mgr_lang.getString(key); };
    core.engine.systemUi.showAlert(
        core.lifetime, {.title = text("Rate.Title"),
                        .message = text("Rate.Desc"),
                        .buttons = {text("Rate.Button1"), text("Rate.Button2"), text("Rate.Button3")},
                        .onAnswer = [&core](int button) { answerReview(core, button); }});
}

}  // namespace velmora::sptools
