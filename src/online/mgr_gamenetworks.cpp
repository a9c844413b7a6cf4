/*
 * Passes achievements, scores and the leaderboard request to the phone's game network, and
 * remembers whether the player is logged in. `init` arranges the login for the start event,
 * `onLogin` stores its answer, and that flag then decides whether the reporting methods ask the
 * network at all.
 */
#include "online/mgr_gamenetworks.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "core/core.h"
#include "core/sptools_system.h"
#include "online/callbacks.h"
#include "platform/game_network.h"

namespace velmora {

namespace {
constexpr double COMPLETE_PERCENT = 100;
}

GameNetworksManager::GameNetworksManager(Core& core) : lifetime(core.lifetime.child()), core(core) {}

GameNetwork* GameNetworksManager::service() const {
    return core.engine.host.phone.gameNetwork;
}

void GameNetworksManager::init() {
    const Json table = core.mgr_res.readObjfromFile("dat/gamenetworks.jsn").value_or(Json());
    AchievementItems.clear();
    for (const Json& id : json::list(table, "achievements")) {
        AchievementItems.push_back(json::toValue(id).text());
    }

    // In these cases no login is ever asked for, so `loggedIn` stays false; the methods below test
    // it and so never reach a missing service.
    if (sptools::isSimulator(core) || sptools::isAndroid(core) || !service()) return;
    core.engine.appEvents.connect(lifetime, [this](AppEvent event) {
        if (event != AppEvent::Start) return;
        service()->init(lifetime.guard([this](bool succeeded) { onLogin(succeeded); }));
    });
}

void GameNetworksManager::onLogin(bool succeeded) {
    loggedIn = succeeded;
    // Taken out of the member before the call, so a callback hears one login answer at most and
    // may register again while it runs.
    if (const Callback report = std::exchange(succeeded ? awaitsSuccess : awaitsFailure, {})) report();
}

void GameNetworksManager::checkGameCenterLogin(const Lifetime& owner, Callback onSuccess,
                                               Callback onFailure) {
    awaitsSuccess = ownedBy(owner, std::move(onSuccess));
    awaitsFailure = ownedBy(owner, std::move(onFailure));
    // A copy, since the callback may call this method again and replace both members.
    const Callback report = loggedIn ? awaitsSuccess : awaitsFailure;
    report();
}

bool GameNetworksManager::unlock(const std::string& id) {
    const std::string setting = "achv." + id;
    if (id.empty() || core.mgr_settings.getBool(setting)) return false;
    core.mgr_settings.set(setting, true);
    if (sptools::isSimulator(core)) core.engine.systemUi.showAlert(lifetime, {id + " Complete!", "", {"OK"}});
    if (!loggedIn) return false;
    service()->unlockAchievement(id, COMPLETE_PERCENT, true);
    return true;
}

bool GameNetworksManager::setScore(double score) {
    if (score <= 0 || !loggedIn) return false;
    service()->setHighScore(core.cfg.gamecenter_leadboard, score);
    return true;
}

bool GameNetworksManager::showBoard() {
    if (!loggedIn) return false;
    service()->showLeaderboards();
    return true;
}

}  // namespace velmora
