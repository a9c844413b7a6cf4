#include "game/cloud_sync.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "game/achievements.h"

namespace velmora {

CloudSync::CloudSync(Core& core, Achievements& achievements, const GameHooks& hooks)
    : core(core), achievements(achievements), hooks(hooks), requests(core.lifetime.child()) {}

bool CloudSync::upload(std::function<void()> onDone, UploadMoment moment) {
    if (uploading) {
        leavingMeanwhile = leavingMeanwhile || moment == UploadMoment::Leaving;
        return false;
    }
    if (!linked || core.cfg.guest) return true;

    const std::string player = hooks.getGCPlayerID();
    const auto onDownloaded = [this, player, moment, onDone = std::move(onDone)](DownloadResult result,
                                                                                 const WebResponse&) {
        // The last change before leaving must not wait for the half minute to pass: there may be no other.
        const bool leaving = moment == UploadMoment::Leaving || std::exchange(leavingMeanwhile, false);
        uploading = linked && mayOverwrite(result) && send(player, leaving, onDone);
    };
    uploading = core.cloud.downloadSettings(requests, core.cfg.productid, player, onDownloaded).has_value();
    return true;
}

void CloudSync::restart() {
    // A download still under way would bring the old game's grants, and its copy, into the new one.
    requests = core.lifetime.child();
    leavingMeanwhile = false;
    core.mgr_settings.clear();
    achievements.forget();
    const bool sent = linked && !core.cfg.guest && send(hooks.getGCPlayerID(), /*force=*/true, {});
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
        finish();
        if (!result.stored) return;
        core.log.debug({"upload finished"});
        if (onDone) onDone();
    };
    sentSaves = core.mgr_settings.getInt(SettingsManager::SAVE_COUNT);
    return core.mgr_settings.saveToTemp() &&
           core.cloud.uploadSettings(requests, core.cfg.productid, player, onUploaded, force);
}

// A suspend or the exit that came after the copy went out must not lose what was saved since.
void CloudSync::finish() {
    uploading = false;
    const bool savedSince = core.mgr_settings.getInt(SettingsManager::SAVE_COUNT) != sentSaves;
    if (std::exchange(leavingMeanwhile, false) && savedSince) upload({}, UploadMoment::Leaving);
}

}  // namespace velmora
