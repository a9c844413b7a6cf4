#include "core/mgr_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <utility>

#include "core/enc.h"
#include "core/log.h"
#include "core/mgr_cfg.h"
#include "platform/engine.h"

namespace velmora {

namespace {

constexpr std::string_view DEVICE_KEY = "key";
constexpr std::string_view SAVE_COUNT = SettingsManager::SAVE_COUNT;
/// Beyond this a count of saves could no longer grow by one.
constexpr double MOST_SAVES = 0x1p53;

std::optional<Json> decodeDocument(const std::optional<std::string>& stored) {
    auto decoded = json::decode(enc::fromStored(stored.value_or("")));
    if (decoded && !decoded->is_object()) decoded.reset();
    return decoded;
}

/// A copy that claims more saves than could be made, or a part of one, was damaged on its way: it must
/// neither win over the local game nor stop its own counter for good. The game writes the count as a number
/// only, so a text, even of digits, was written by something else.
bool hasSaveCount(const Json& copy) {
    const Json& count = json::field(copy, SAVE_COUNT);
    if (count.is_null()) return true;
    if (!count.is_number()) return false;
    const double saves = count.get<double>();
    return saves >= 0 && saves <= MOST_SAVES && saves == std::floor(saves);
}

bool isTaken(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool leadsNowhere(const Path& path) {
    std::error_code ignored;
    return isTaken(path) &&
           std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

bool moveFile(const Path& from, const Path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

/// What the player can be told of why a save failed.
SaveProblem problemOf(const std::error_code& error) {
    const int code = error.value();
    if (code == EACCES || code == EPERM || code == EROFS) return SaveProblem::FolderLocked;
    // A file that may grow no further is as stuck as one on a full disk.
    if (code == ENOSPC || code == EDQUOT || code == EFBIG) return SaveProblem::DiskFull;
    return SaveProblem::Other;
}

/// The file's name with ".TAG-N" added.
Path numberedName(const Path& file, std::string_view tag, int n) {
    return Path(file) += fmt::format(".{}-{}", tag, n);
}

/// The first free one of those names.
Path unusedName(const Path& file, std::string_view tag) {
    for (int n = 1;; ++n) {
        Path candidate = numberedName(file, tag, n);
        if (!isTaken(candidate)) return candidate;
    }
}

}  // namespace

SettingsManager::SettingsManager(Engine& engine, const Configuration& cfg, Log& log)
    : lifetime(engine.scheduler),
      host(engine.host),
      cfg(cfg),
      log(log),
      document(std::make_unique<Json>(Json::object())) {
    engine.appEvents.connect(lifetime, [this](AppEvent event) { onAppEvent(event); });
}

SettingsManager::~SettingsManager() = default;

void SettingsManager::init() {
    load();
    incInt("launchTimes");
}

void SettingsManager::load() {
    const bool isFirst = !std::exchange(loaded, true);
    if (loadFrom(FILE_NAME)) {
        keepBackup();
    } else if (isFirst && (isTaken(filePath()) || isTaken(backupPath()))) {
        // A save that has gone while its good copy stayed is as lost as an unreadable one.
        recover();
    }
}

bool SettingsManager::loadFrom(std::string_view name) {
    return loadPath(host.directories.pathFor(name, Directory::Documents));
}

bool SettingsManager::loadFrom1(std::string_view name) {
    return loadPath(Directories{.documents = "/data/0/user"}.pathFor(name, Directory::Documents));
}

bool SettingsManager::loadPath(const std::optional<Path>& path) {
    const auto stored = path ? readFile(*path) : std::nullopt;
    if (!stored) *document = Json::object();
    auto decoded = decodeDocument(stored);
    if (!decoded) return false;
    if (const auto flaw = flawOf(*decoded)) {
        log.error({"The settings are no save of the game", path->string(), *flaw});
        return false;
    }
    *document = std::move(*decoded);
    return true;
}

// Every save holds the device's key and the count of saves, even the one that a new game leaves.
std::optional<std::string> SettingsManager::flawOf(const Json& document) const {
    if (!json::field(document, DEVICE_KEY).is_string()) return "it holds no device key";
    if (json::field(document, SAVE_COUNT).is_null() || !hasSaveCount(document)) return "it counts no saves";
    if (auto misfit = checkValues(document)) return *misfit + " holds what the game never stores there";
    return std::nullopt;
}

void SettingsManager::keepBackup() {
    if (!keepNewerBackup()) return;
    if (!sptools::copyFile(filePath(), backupPath()) || !flushToDisk(backupPath())) {
        log.error({"Cannot keep a spare copy of the settings", backupPath().string()});
    }
}

// A folder rolled back by a backup tool may hold what the player chose to restore, so the older save plays,
// but the spare of a game played further is kept first.
bool SettingsManager::keepNewerBackup() {
    const auto spare = decodeDocument(readFile(backupPath()));
    if (!spare || flawOf(*spare) || json::number(*spare, SAVE_COUNT) <= getInt(SAVE_COUNT)) return true;
    // Not ".damaged": the copy loads well, it is only ahead of the save.
    const Path aside = unusedName(backupPath(), "newer");
    const bool moved = moveFile(backupPath(), aside);
    log.error({"The good copy has more saves than the settings", moved ? "kept as" : "cannot be kept as",
               aside.string()});
    return moved;
}

void SettingsManager::recover() {
    if (isTaken(filePath())) {
        setAside(filePath());
    } else {
        log.error({"The settings are missing", filePath().string()});
    }

    if (loadPath(backupPath())) {
        log.error({"Going on with the settings that last loaded well"});
        // A rename works even on a full disk, where the next start would otherwise find no file and begin
        // afresh.
        if (moveFile(backupPath(), filePath())) keepBackup();
    } else {
        // The new game's first load would copy itself over a spare that might yet be mended by hand.
        if (isTaken(backupPath())) setAside(backupPath());
        log.error({"A new game begins, as no copy of the settings could be read"});
        saveTo();
    }
}

void SettingsManager::setAside(const Path& file) {
    // A link that leads nowhere is kept too, as it tells where the save was.
    const char* what = leadsNowhere(file) ? "The settings are a link to a file that is missing"
                                          : "The settings are unreadable";
    const Path aside = unusedName(file, "damaged");
    const bool moved = moveFile(file, aside);
    log.error({what, moved ? "kept as" : "cannot be kept as", aside.string()});
}

const std::string& SettingsManager::getKey() const {
    return host.device.facts.deviceId;
}

void SettingsManager::set(std::string_view key, const Value& value, Save save) {
    setJson(key, json::fromValue(value), save);
}

void SettingsManager::setJson(std::string_view key, const Json& value, Save save) {
    put(key, value);
    unsaved = true;
    if (save == Save::Now) saveTo();
}

void SettingsManager::setInt(std::string_view key, const Value& value, Save save) {
    set(key, value.isNumber() ? value : Value(0), save);
}

void SettingsManager::clear() {
    *document = Json::object();
    unsaved = true;
    saveTo();
}

void SettingsManager::put(std::string_view key, const Json& value) {
    if (value.is_null()) {
        document->erase(std::string(key));
    } else {
        (*document)[std::string(key)] = value;
    }
}

bool SettingsManager::saveTo(std::string_view name) {
    const Json oldDevice = getJson(DEVICE_KEY);
    const Json oldCount = getJson(SAVE_COUNT);
    put(DEVICE_KEY, getKey());
    put(SAVE_COUNT, json::fromValue(getInt(SAVE_COUNT) + 1));

    const auto path = host.directories.pathFor(name, Directory::Documents);
    const std::error_code error =
        path ? tryReplaceFile(*path, storedText()) : std::make_error_code(std::errc::invalid_argument);
    if (error) {
        put(DEVICE_KEY, oldDevice);
        put(SAVE_COUNT, oldCount);
        log.error({"Cannot save the settings", name, error.message()});
        saveFailed(problemOf(error));
        return false;
    }
    if (name == FILE_NAME) unsaved = false;
    if (mayBeStopped) flushToDisk(*path);
    return true;
}

std::string SettingsManager::storedText() const {
    std::string text = json::encode(*document, json::Layout::BrokenAtCommas);
    return cfg.settings_compressed && !cfg.debug ? enc::toStored(text) : text;
}

bool SettingsManager::saveToTemp() {
    put(DEVICE_KEY, getKey());
    if (replaceFile(tempPath(), json::encode(*document, json::Layout::Indented))) return true;
    log.error({"Cannot write the settings' cloud copy", tempPath().string()});
    // An older copy must not go up in its place.
    removeTemp();
    return false;
}

void SettingsManager::adopt(Json copy) {
    *document = std::move(copy);
    unsaved = true;
}

std::optional<CloudCopy> SettingsManager::takeTemp() {
    auto stored = readFile(tempPath());
    removeTemp();
    if (!stored) return std::nullopt;
    auto copy = decodeDocument(stored);
    if (copy && !hasSaveCount(*copy)) {
        log.error({"The cloud's copy is set aside: its count of saves is no count"});
        copy.reset();
    }
    if (copy) {
        if (const auto flaw = flawOf(*copy)) {
            log.error({"The cloud's copy is no save of the game", *flaw});
            copy.reset();
        }
    }
    if (!copy) {
        keepUnreadCopy(*stored);
        return std::nullopt;
    }
    return CloudCopy{.document = std::make_shared<const Json>(std::move(*copy)),
                     .stored = std::move(*stored)};
}

void SettingsManager::removeTemp() const {
    std::error_code ignored;
    std::filesystem::remove(tempPath(), ignored);
}

// It may be the only copy of a game played elsewhere, damaged on its way: whoever mends it needs its bytes.
void SettingsManager::keepUnreadCopy(const std::string& stored) const {
    const Path kept = besideSave("cloud.damaged", stored);
    // Each sync brings the same copy again while nobody has replaced it.
    if (readFile(kept) == stored) return;
    const bool written = replaceFile(kept, stored);
    log.error({"The cloud's copy cannot be read", written ? "kept as" : "cannot be kept as", kept.string()});
}

bool SettingsManager::keepBeside(const std::string& stored, std::string_view kind) const {
    const Path kept = besideSave(kind, stored);
    const bool written = readFile(kept) == stored || replaceFile(kept, stored);
    log.error({"A game that the player did not choose", written ? "is kept as" : "cannot be kept as",
               kept.string()});
    return written;
}

Path SettingsManager::besideSave(std::string_view kind, const std::string& stored) const {
    for (int n = 1;; ++n) {
        Path candidate = numberedName(filePath(), kind, n);
        if (!isTaken(candidate) || readFile(candidate) == stored) return candidate;
    }
}

std::optional<std::string> SettingsManager::storedSave() {
    if (unsaved) saveTo();
    return readFile(filePath());
}

void SettingsManager::onAppEvent(AppEvent event) {
    mayBeStopped = event == AppEvent::Suspend || event == AppEvent::Exit;
    if (!mayBeStopped) return;
    if (unsaved) {
        saveTo();
    } else {
        flushToDisk(filePath());
    }
}

}  // namespace velmora
