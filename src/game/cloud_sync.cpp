#include "game/cloud_sync.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "core/sptools_system.h"
#include "core/tinyutils.h"
#include "game/achievements.h"
#include "game/properties.h"

namespace velmora {

namespace {

constexpr std::string_view CLOUD_NOT_CHOSEN = "cloud";
constexpr std::string_view HERE_NOT_CHOSEN = "local";

}  // namespace

CloudSync::CloudSync(Core& core, Properties& properties, Achievements& achievements, const GameHooks& hooks)
    : core(core),
      properties(properties),
      achievements(achievements),
      hooks(hooks),
      cloudHistory(properties),
      requests(core.lifetime.child()) {}

void CloudSync::signIn(std::function<void(const CloudQuestion&)> onReady) {
    onSignedIn = std::move(onReady);
    waiting.reset();
    const auto onDownloaded = [this](DownloadResult result, const WebResponse&) {
        onSignInDownloaded(result);
    };
    // Without a player or a product there is nothing to ask, and the game here is all there is.
    if (!core.cloud.downloadSettings(requests, core.cfg.productid, hooks.getGCPlayerID(), onDownloaded)) {
        onSignInDownloaded(DownloadResult::Failed);
    }
}

void CloudSync::onSignInDownloaded(DownloadResult result) {
    const auto ready = [this](const CloudQuestion& question) {
        if (const auto onReady = std::exchange(onSignedIn, {})) onReady(question);
    };
    // A guest login chosen while the download ran keeps the game here.
    if (core.cfg.guest) return ready({});

    Fetched got = fetched(result);
    switch (got.kind) {
        case Fetched::Kind::Failed:
            // Whatever the cloud holds, only a sync that reads it may replace it: the next save tries again.
            linked = true;
            tellKeptHere();
            return ready({});
        case Fetched::Kind::NoCopy:
            linked = true;
            sendAndTell();
            return ready({});
        case Fetched::Kind::Unreadable:
            return ready({.kind = CloudQuestion::Kind::Unreadable});
        case Fetched::Kind::Readable:
            break;
    }
    const Json& here = core.mgr_settings.whole();
    const CloudVerdict verdict = cloudHistory.judge(here, *got.copy->document);
    waiting = std::move(got.copy);
    if (verdict != CloudVerdict::Ask) {
        settle(verdict);
        return ready({});
    }
    ready({.kind = CloudQuestion::Kind::WhichGame,
           .here = cloudHistory.summarize(here),
           .cloud = cloudHistory.summarize(*waiting->document)});
}

void CloudSync::answer(CloudChoice choice) {
    switch (choice) {
        case CloudChoice::LeaveBoth:
            waiting.reset();
            tellKeptHere();
            return;
        case CloudChoice::KeepHere:
            if (waiting) core.mgr_settings.keepBeside(waiting->stored, CLOUD_NOT_CHOSEN);
            linked = true;
            if (waiting) joinGrants(*waiting->document);
            applyGrants();
            sendAndTell(waiting ? waiting->document.get() : nullptr);
            waiting.reset();
            return;
        case CloudChoice::TakeCloud:
            if (!waiting) return;
            if (const auto stored = core.mgr_settings.storedSave()) {
                core.mgr_settings.keepBeside(*stored, HERE_NOT_CHOSEN);
            }
            settle(CloudVerdict::TakeCloud);
            return;
    }
}

void CloudSync::settle(CloudVerdict verdict) {
    linked = true;
    const CloudCopy copy = std::move(*waiting);
    waiting.reset();
    if (verdict == CloudVerdict::TakeCloud) {
        take(copy);
    } else if (verdict == CloudVerdict::Same) {
        joinHistory(*copy.document);
    } else {
        joinGrants(*copy.document);
    }
    // Grants must not come back with the next download, so their removal goes up at once.
    if (applyGrants() || verdict == CloudVerdict::SendHere) return sendAndTell();
    core.mgr_settings.saveTo();
    tellSynced();
}

void CloudSync::take(const CloudCopy& copy) {
    core.mgr_settings.adopt(*copy.document);
    // A new game goes up before its defaults are written.
    properties.seedDefaults();
    // A copy from an earlier build has no record of its game; this one is the game as it was taken.
    const std::string digest = cloudHistory.digestOf(*copy.document);
    core.mgr_settings.set(CloudHistory::DIGEST, digest, Save::Later);
    core.mgr_settings.set(CloudHistory::PLAYED_DIGEST, digest, Save::Later);
    core.mgr_settings.saveTo();
    // The adopted document may hold other achievements than the ones that were loaded.
    achievements.initAchievement();
}

void CloudSync::joinHistory(const Json& cloud) {
    const CopyHistory theirs = CopyHistory::of(cloud);
    // A copy from an earlier build holds the same game with no history: the game here keeps its own.
    if (!theirs.rev.empty()) {
        CopyHistory joined = theirs;
        joined.digest = cloudHistory.digestOf(cloud);
        const Json fields = CloudHistory::fieldsOf(joined);
        for (const auto& [key, value] : fields.items()) {
            core.mgr_settings.setJson(key, value, Save::Later);
        }
    } else {
        core.mgr_settings.set(CloudHistory::DIGEST, cloudHistory.digestOf(cloud), Save::Later);
    }
    joinGrants(cloud);
}

void CloudSync::joinGrants(const Json& cloud) {
    core.mgr_settings.setJson(SettingsManager::REMOTE_UPDATE,
                              json::field(cloud, SettingsManager::REMOTE_UPDATE), Save::Later);
}

bool CloudSync::applyGrants() {
    const std::string grants = core.mgr_settings.getStr(SettingsManager::REMOTE_UPDATE);
    if (grants.empty()) return false;
    {
        const Properties::Batch batch(properties);
        for (const auto& [key, value] : tinyutils::parseTable(grants)) {
            const std::string name = key.text();
            if (!properties.isDeclared(name)) continue;
            if (value.number()) {
                // A grant may take back, but not below nothing.
                const Amount held = properties.getInt(name);
                properties.set(name, std::max(addAmounts(held, toAmount(value)), std::min<Amount>(held, 0)));
            } else if (!properties.get(name).isNumber()) {
                // A word in the place of a number would wipe the number out.
                properties.set(name, value);
            }
        }
    }
    core.mgr_settings.set(SettingsManager::REMOTE_UPDATE, {});
    return true;
}

bool CloudSync::upload(std::function<void()> onDone, UploadMoment moment) {
    notePlay();
    if (uploading) {
        leavingMeanwhile = leavingMeanwhile || moment == UploadMoment::Leaving;
        return false;
    }
    if (!linked || core.cfg.guest) return true;

    const auto onDownloaded = [this, moment, onDone = std::move(onDone)](DownloadResult result,
                                                                         const WebResponse&) {
        // The last change before leaving must not wait for the half minute to pass: there may be no other.
        const bool leaving = moment == UploadMoment::Leaving || std::exchange(leavingMeanwhile, false);
        uploading = false;
        if (linked && mayReplaceCloud(fetched(result))) {
            uploading = send(leaving, [onDone](bool stored) {
                if (stored && onDone) onDone();
            });
        }
    };
    uploading = core.cloud.downloadSettings(requests, core.cfg.productid, hooks.getGCPlayerID(), onDownloaded)
                    .has_value();
    return true;
}

// Another computer may have saved since: the game here goes up only when it continues the cloud's copy.
bool CloudSync::mayReplaceCloud(const Fetched& got) {
    if (got.kind == Fetched::Kind::NoCopy) return true;
    if (got.kind != Fetched::Kind::Readable) {
        tellKeptHere();
        return false;
    }
    const Json& cloud = *got.copy->document;
    switch (cloudHistory.judge(core.mgr_settings.whole(), cloud)) {
        case CloudVerdict::SendHere:
            joinGrants(cloud);
            return true;
        case CloudVerdict::Same:
            joinHistory(cloud);
            return false;
        case CloudVerdict::TakeCloud:
            // The next sign-in takes it; until then the game here is only looked at.
            joinGrants(cloud);
            return false;
        case CloudVerdict::Ask:
            // The next sign-in asks which one to play.
            tellKeptHere();
            return false;
    }
    return false;
}

void CloudSync::restart() {
    // A sync still under way would bring the old game's grants, and its copy, into the new one.
    requests = core.lifetime.child();
    uploading = false;
    leavingMeanwhile = false;
    waiting.reset();
    const CopyHistory old = CopyHistory::of(core.mgr_settings.whole());
    const bool signedIn = linked && !core.cfg.guest;
    core.mgr_settings.clear();
    achievements.forget();
    if (!signedIn) return;
    // The new game continues the old one, so that a computer that has not played since takes it over.
    core.mgr_settings.set(CloudHistory::REV, old.rev, Save::Later);
    core.mgr_settings.setJson(CloudHistory::LINEAGE, Json(old.lineage), Save::Later);
    ownRevisions.erase(old.rev);
    sendAndTell();
}

CloudSync::Fetched CloudSync::fetched(DownloadResult result) {
    if (result == DownloadResult::NoCopy) return {.kind = Fetched::Kind::NoCopy};
    if (result != DownloadResult::Saved || !core.mgr_settings.hasTemp()) return {};
    auto copy = core.mgr_settings.takeTemp();
    if (!copy) return {.kind = Fetched::Kind::Unreadable};
    return {.kind = Fetched::Kind::Readable, .copy = std::move(copy)};
}

void CloudSync::sendAndTell(const Json* replacing) {
    const auto tell = [this](bool stored) {
        if (stored) {
            tellSynced();
        } else {
            tellKeptHere();
        }
    };
    uploading = send(/*force=*/true, tell, replacing);
    if (!uploading) tellKeptHere();
}

bool CloudSync::send(bool force, std::function<void(bool stored)> onDone, const Json* replacing) {
    const std::string player = hooks.getGCPlayerID();
    if (!core.cloud.wouldUpload(core.cfg.productid, player, force)) return false;
    stampRevision(replacing);
    if (!core.mgr_settings.saveToTemp()) return false;
    const auto onUploaded = [this, onDone = std::move(onDone)](const UploadResult& result) {
        finish();
        if (result.stored) {
            core.log.debug({"upload finished"});
        } else {
            tellKeptHere();
        }
        onDone(result.stored);
    };
    return core.cloud.uploadSettings(requests, core.cfg.productid, player, onUploaded, force);
}

// Drawn and saved before the copy goes, so that a copy whose answer never comes is still known as this
// computer's own.
void CloudSync::stampRevision(const Json* replacing) {
    const Json& here = core.mgr_settings.whole();
    sentDigest = cloudHistory.digestOf(here);
    const bool ownRun = ownRevisions.contains(json::text(here, CloudHistory::REV));
    const CopyHistory next =
        CloudHistory::next(here, sentDigest, ownRun, core.engine.host.wallClock.now(), replacing);
    ownRevisions.insert(next.rev);
    const Json fields = CloudHistory::fieldsOf(next);
    for (const auto& [key, value] : fields.items()) {
        core.mgr_settings.setJson(key, value, Save::Later);
    }
    core.mgr_settings.saveTo();
}

// The time shows in the question when two games differ.
void CloudSync::notePlay() {
    const std::string digest = cloudHistory.digestOf(core.mgr_settings.whole());
    if (core.mgr_settings.getStr(CloudHistory::PLAYED_DIGEST) == digest) return;
    core.mgr_settings.set(CloudHistory::PLAYED_DIGEST, digest, Save::Later);
    core.mgr_settings.set(CloudHistory::PLAYED_AT, core.engine.host.wallClock.now(), Save::Later);
}

// A suspend or the exit that came after the copy went out must not lose what was played since.
void CloudSync::finish() {
    uploading = false;
    const bool playedSince = cloudHistory.digestOf(core.mgr_settings.whole()) != sentDigest;
    if (std::exchange(leavingMeanwhile, false) && playedSince) upload({}, UploadMoment::Leaving);
}

void CloudSync::tellSynced() const {
    hooks.showtip(sptools::isAndroid(core) ? "tip.cloud_logged" : "tip.gamecenter_logged");
}

void CloudSync::tellKeptHere() {
    if (!std::exchange(toldKeptHere, true)) hooks.showtip("tip.cloud_kept_here");
}

}  // namespace velmora
