/*
 * Carries calls from the game to the native plug-in and brings its text messages back as events.
 * `init` fetches the plug-in and hands it a handler; `handle` parses each message and emits it to
 * the listeners, and `dispatchPlugin` feeds made-up messages into the same path. Much rests on
 * `plugin`, which stays null on the simulator: calls that need it test it first, and without it do
 * nothing or give an empty, false or made-up answer.
 */
#include "online/mgr_plugin.h"

#include <ostream>

#include "core/core.h"
#include "core/sptools_system.h"
#include "game/mgr_game.h"

namespace velmora {

namespace {

constexpr Millis DISPATCH_DELAY = 100ms;
constexpr Millis RETRY_DELAY = 1ms;
constexpr std::string_view ADVERT_COUNTER = "adshow";

constexpr const char* SIMULATED_REWARD = "phase:chartboost|action:earnReward";
constexpr const char* NO_ADVERT = "phase:ttad|action:showRewarded|result:false|reason:cache_first";

}  // namespace

PluginBridge::PluginBridge(Core& core, GameManager& mgr_game)
    : lifetime(core.lifetime.child()), core(core), mgr_game(mgr_game) {}

void PluginBridge::init() {
    if (!sptools::isSimulator(core)) plugin = core.engine.host.phone.plugin;
    if (!plugin) return;

    const Configuration& cfg = core.cfg;
    // The handler goes in first, so that messages sent while the services below start are not
    // missed.
    plugin->init(lifetime.guard([this](const std::string& message) { handle(message); }));
    plugin->initGC();
    plugin->initChartboost(cfg.chartboost_id, cfg.chartboost_sign);
    plugin->initVungle(cfg.vungle_id, cfg.vungle_interstitial, cfg.vungle_rewarded);
    plugin->initTTAD(cfg.ttad_app_id, cfg.ttad_app_name);
}

Ticket PluginBridge::addListener(const Lifetime& owner, Listener listener) {
    // The `try` is round the single listener and not round `emit`, so one that throws does not
    // keep the event from the others.
    return listeners.connect(owner, [this, listener = std::move(listener)](const PluginEvent& event) {
        try {
            listener(event);
        } catch (const std::exception& error) {
            core.log.error({"A plug-in listener failed:", error.what()});
        }
    });
}

void PluginBridge::dispatchPlugin(std::string message) {
    // The closure owns the text, because `handle` only takes a view of it and runs 100 ms later.
    lifetime.after(DISPATCH_DELAY, [this, message = std::move(message)] { handle(message); });
}

void PluginBridge::handle(std::string_view message) {
    const PluginEvent event = PluginEvent::parse(message);
    if (event.needsCache()) mgr_game.hooks.showtip("msgbox.ad_need_cache");
    if (event.isAdvert() && event.action == PluginAction::Cached) {
        core.engine.host.console << event.style << '\t' << event.fields["result"].text() << '\n';
    }
    listeners.emit(event);
}

void PluginBridge::showADRewarded() {
    // Counted per request, whether or not an advert then appears.
    mgr_game.sum(ADVERT_COUNTER);
    if (sptools::isSimulator(core)) {
        dispatchPlugin(SIMULATED_REWARD);
    } else if (!plugin) {
        dispatchPlugin(NO_ADVERT);  // The screen that asked waits for some event.
    } else if (!showAdvert()) {
        lifetime.after(RETRY_DELAY, [this] { showAdvert(); });
    }
}

void PluginBridge::showADInterstitial() {
    mgr_game.sum(ADVERT_COUNTER);
    showAdvert();
}

bool PluginBridge::showAdvert() {
    return plugin && plugin->showTTAD(core.cfg.ttad_rewarded_id, core.cfg.ttad_rewarded_name);
}

bool PluginBridge::hasiOSPlugin() const {
    return plugin && sptools::isiOS(core);
}

std::string PluginBridge::androidId() const {
    return plugin && sptools::isAndroid(core) ? plugin->getId().value_or("") : "";
}

// Colons are taken out of the iOS id, so "G:12" becomes "G12". Android answers with the plug-in's
// `getId`, which serves as the player's name too. A missing value becomes an empty string.
std::string PluginBridge::getGCPlayerID() const {
    if (sptools::isSimulator(core)) return std::string(SIMULATOR_PLAYER_ID);
    return hasiOSPlugin() ? sptools::replaceAll(plugin->getGCPlayerID().value_or(""), ":", "") : androidId();
}

std::string PluginBridge::getGCPlayerName() const {
    if (sptools::isSimulator(core)) return std::string(SIMULATOR_PLAYER_NAME);
    return hasiOSPlugin() ? plugin->getGCPlayerName().value_or("") : androidId();
}

// On iOS both the plug-in's answer and an id are needed; elsewhere the id alone decides. The
// simulator's fixed id makes this true, while a phone without the plug-in has an empty id, which
// makes it false.
bool PluginBridge::isGameCenterAvailable() const {
    if (hasiOSPlugin() && !plugin->isGameCenterAvailable()) return false;
    return !getGCPlayerID().empty();
}

void PluginBridge::reportGCAchievement(const std::string& id, double fraction) {
    if (hasiOSPlugin()) plugin->reportGCAchievement(id, fraction);
}

void PluginBridge::setGCScore(const std::string& leaderboard, double score) {
    if (hasiOSPlugin()) plugin->setGCScore(leaderboard, score);
}

void PluginBridge::showGCLeaderboard(const std::string& leaderboard) {
    if (hasiOSPlugin()) plugin->showGCLeaderboard(leaderboard);
}

// True means that the plug-in was asked, not that recording began.
bool PluginBridge::recordStart() {
    if (!hasiOSPlugin()) return false;
    plugin->recordStart();
    return true;
}

bool PluginBridge::recordStop() {
    if (!hasiOSPlugin()) return false;
    plugin->recordStop();
    return true;
}

void PluginBridge::share(SocialNetwork network, const SocialPost& post) {
    if (plugin) plugin->share(network, post);
}

void PluginBridge::showChartboost() {
    if (plugin) plugin->showChartboost();
}

void PluginBridge::showChartboostVideo() {
    if (plugin) plugin->showChartboostVideo();
}

void PluginBridge::showAdMobBanner() {
    if (plugin) plugin->showAdMobBanner();
}

void PluginBridge::hideAdMobBanner() {
    if (plugin) plugin->hideAdMobBanner();
}

}  // namespace velmora
