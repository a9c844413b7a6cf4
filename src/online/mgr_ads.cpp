/*
 * Fetches the advert document and its icons into the caches directory, then spreads what it
 * brought: offers for the bar, settings for the game, and news of an update. A fetch runs from
 * adbarDownload through processAnswer and fetchIcons to completeIfReady, which notifies the
 * current scene. The busy flag spans that whole path, and a failed download or unreadable document
 * clears it. The time of the fetch is stored on completion alone, so a failed one can be repeated
 * at once.
 */
#include "online/mgr_ads.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>

#include "core/core.h"
#include "platform/md5.h"

namespace velmora {

namespace {

constexpr std::string_view DOCUMENT = "ad.jsn";
constexpr std::string_view LAST_FETCH = "adbarupdatetime";

/// A word in the place of a stored number, or the reverse, would wipe out a piece of progress that shares
/// the settings with the server's fields.
bool changesKind(const Json& stored, const Value& copied) {
    // A setting that is not stored yet accepts any kind. A stored 12 accepts 15 but not "15", and
    // a stored list or object is never replaced.
    if (stored.is_null()) return false;
    if (stored.is_boolean()) return !copied.isBool();
    if (stored.is_number()) return !copied.isNumber();
    return !stored.is_string() || !copied.isText();
}

}  // namespace

// The bar receives this object before the later members exist, which works because AdBar's
// constructor merely stores the reference. In this list, core means the parameter, not the member
// that is set after lifetime.
AdsManager::AdsManager(Core& core, TuiManager& mgr_tui, PluginBridge& mgr_plugin)
    : bar(core, mgr_tui, mgr_plugin, *this),
      prompts(core, mgr_plugin),
      banners(core, mgr_plugin),
      lifetime(core.lifetime.child()),
      core(core) {}

void AdsManager::adbarDownload(bool force) {
    if (busy || (!force && isFresh())) return;
    const std::string address = AdInfo::requestAddress(core);
    print(address);
    busy = true;
    // The old server time is cleared so that it cannot pass for a current one while the request
    // runs. It returns with the other settings of the answer.
    core.mgr_settings.set(AdInfo::SERVER_TIME, {});
    downloadFiletoCache(
        lifetime, address, DOCUMENT, [this](const Path&) { processAnswer(); }, [this] { busy = false; });
}

bool AdsManager::isFresh() const {
    const double age = core.engine.host.wallClock.now() - core.mgr_settings.getInt(LAST_FETCH);
    // A clock that was set back must not freeze the server's time until it has caught up.
    return age >= 0 && age < FETCH_INTERVAL;
}

void AdsManager::processAnswer() {
    print("adinfo download success");
    info = readCachedInfo();
    if (!info) {
        busy = false;
        return;
    }
    const AdInfo answer = *info;  // The completion check reads the document anew.
    fetchIcons(answer.list);
    // Needed for an answer whose icons are all cached already, or whose list is empty: no icon
    // download would then end the fetch.
    completeIfReady();

    // A newer version ends the work here, before any setting is copied. With version 1.2
    // installed, an answer of 1.3 offers the update and 1.2 does not.
    if (answer.ver && Value(core.cfg.ver).toNumber() < *answer.ver) return offerUpdate(answer);
    for (const auto& [name, value] : answer.settings) {
        if (changesKind(core.mgr_settings.getJson(name), value)) {
            print(fmt::format("{} keeps its value", name));
        } else {
            core.mgr_settings.set(name, value, Save::Later);
        }
    }
    // One save for the whole answer, however many fields it has.
    if (!answer.settings.empty()) core.mgr_settings.saveTo();
}

void AdsManager::fetchIcons(const std::vector<AdOffer>& offers) {
    for (const AdOffer& offer : offers) {
        if (hasIcon(offer)) continue;
        downloadFiletoCache(
            lifetime, offer.icon, "", [this](const Path&) { completeIfReady(); }, [this] { busy = false; });
    }
}

void AdsManager::completeIfReady() {
    // Runs after each icon. With three missing, the first two calls find the cache incomplete and
    // the third completes the fetch; clearing busy keeps it from completing twice.
    if (!busy || !adbarCheck()) return;
    busy = false;
    // Stored before the scene is told, because a listener that shows the bar calls adbarDownload
    // again, and that call must find the fetch fresh.
    core.mgr_settings.set(LAST_FETCH, core.engine.host.wallClock.now());
    adbarReady();
}

void AdsManager::offerUpdate(const AdInfo& answer) {
    core.engine.systemUi.showAlert(lifetime, {.title = "Update",
                                              .message = answer.newver_msg,
                                              .buttons = {"Yes", "No"},
                                              .onAnswer = [this, url = answer.newver_url](int button) {
                                                  if (button == 1) core.engine.host.device.openUrl(url);
                                              }});
}

bool AdsManager::adbarCheck() {
    auto cached = readCachedInfo();
    const auto isCached = [this](const AdOffer& offer) { return hasIcon(offer); };
    // An empty list passes this test, so a true result does not promise an offer to show. On
    // failure the earlier info is kept.
    if (!cached || !std::ranges::all_of(cached->list, isCached)) return false;
    info = std::move(cached);
    return true;
}

void AdsManager::adbarReady() {
    // A cast from a null pointer gives null, so having no current scene is as harmless as having
    // one that does not listen.
    if (auto* listener = dynamic_cast<AdBarListener*>(core.engine.scenes.current())) listener->adbarready();
}

Ticket AdsManager::downloadFiletoCache(const Lifetime& owner, const std::string& address,
                                       std::string_view name, std::function<void(const Path&)> onDone,
                                       std::function<void()> onError) {
    const auto file =
        core.engine.host.directories.pathFor(name.empty() ? md5(address) : name, Directory::Caches);
    // One of the two callbacks runs for a response, depending on whether the file was saved, and
    // either may be empty.
    const auto finish = [file, onDone = std::move(onDone),
                         onError = std::move(onError)](const WebResponse& response) {
        if (response.saved && onDone) onDone(*file);
        if (!response.saved && onError) onError();
    };
    return core.engine.web.request(owner, {.url = address, .downloadTo = file}, finish);
}

std::optional<AdInfo> AdsManager::readCachedInfo() const {
    // A file that cannot be read is parsed as empty text, so callers see it as they see a broken
    // document: no info.
    return AdInfo::parse(readFile(core.engine.host.directories.caches / DOCUMENT).value_or(""));
}

bool AdsManager::hasIcon(const AdOffer& offer) const {
    return isFile(core.engine.host.directories.caches / offer.iconFile());
}

void AdsManager::print(std::string_view line) const {
    core.engine.host.console << "orbelle\t" << line << '\n';
}

}  // namespace velmora
