#include "game/cloud_sync.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "game/achievements.h"

namespace velmora {

CloudSync::CloudSync(Core& core, Achievements& achievements, const GameHooks& hooks)
    : core(core), achievements(achievements), hooks(hooks), requests(core.lifetime.child()) {}

bool CloudSync::upload(std::function<void()> onDone) {
    if (uploading) return false;
    if (core.cfg.guest) return true;

    const std::string player = hooks.getGCPlayerID();
    const auto onDownloaded = [this, player, onDone = std::move(onDone)](DownloadResult result,
                                                                         const WebResponse&) {
        uploading = mayOverwrite(result) && send(player, /*force=*/false, onDone);
    };
    uploading = core.cloud.downloadSettings(requests, core.cfg.productid, player, onDownloaded).has_value();
    return true;
}

void CloudSync::restart() {
    // A download still under way would bring the old game's grants, and its copy, into the new one.
    requests = core.lifetime.child();
    core.mgr_settings.clear();
    achievements.forget();
    const bool sent = !core.cfg.guest && send(hooks.getGCPlayerID(), /*force=*/true, {});
    if (!sent) uploading = false;
    core.mgr_settings.set(FORCE_UPLOAD, true);
}

bool CloudSync::mayOverwrite(DownloadResult result) {
    if (result != DownloadResult::Saved) return result == DownloadResult::NoCopy;
    const auto copy = core.mgr_settings.takeTemp();
    // An answer that does not decode may be a good copy, damaged on its way.
    // A copy of this device's own is ahead when the save here was lost, or fell back to an older one.
    if (!copy || core.mgr_settings.isAhead(*copy)) return false;
    core.mgr_settings.setJson(SettingsManager::REMOTE_UPDATE,
                              json::field(*copy, SettingsManager::REMOTE_UPDATE));
    return true;
}

bool CloudSync::send(const std::string& player, bool force, std::function<void()> onDone) {
    const auto onUploaded = [this, onDone = std::move(onDone)](const UploadResult& result) {
        uploading = false;
        if (!result.stored) return;
        core.log.debug({"upload finished"});
        if (onDone) onDone();
    };
    return core.mgr_settings.saveToTemp() &&
           core.cloud.uploadSettings(requests, core.cfg.productid, player, onUploaded, force);
}

}  // namespace velmora
