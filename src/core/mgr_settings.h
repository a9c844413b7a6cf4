#pragma once

#include <functional>
#include <memory>

#include "core/json.h"
#include "platform/events.h"
#include "platform/host.h"
#include "platform/lifetime.h"

namespace velmora {

class Configuration;
class Engine;
class Log;

/// Whether a change is written at once, or with the next one that is.
enum class Save { Now, Later };

/// A copy of the settings document that the cloud sent.
struct CloudCopy {
    std::shared_ptr<const Json> document;
    std::string stored;  ///< As it came, for keeping beside the save.
};

/// Why a save could not be written, as far as the player can do something about it.
enum class SaveProblem { FolderLocked, DiskFull, Other };

/// The settings document: every setting and all progress, as one JSON object that is saved on each change.
/// A save is all or nothing. A file that has become unreadable, or that is no save of the game, is kept, and
/// the last one that loaded well takes its place.
class SettingsManager {
public:
    /// Names the first of a document's values that the game could not have stored, or gives none.
    using ValueCheck = std::function<std::optional<std::string>(const Json& document)>;
    /// Hears of each save that could not be written.
    using SaveFailed = std::function<void(SaveProblem problem)>;

    /// The document's name in the documents directory, and its cloud copy's in the temporary one.
    static constexpr std::string_view FILE_NAME = "settings.jsn";
    /// The key in which the server leaves grants for the next login.
    static constexpr std::string_view REMOTE_UPDATE = "remote_update";
    /// The key of the save counter, by which the newer of two copies is told.
    static constexpr std::string_view SAVE_COUNT = "sync_ver";

    SettingsManager(Engine& engine, const Configuration& cfg, Log& log);
    ~SettingsManager();

    /// The game's own values are checked too in each document that is loaded. Given before `init`.
    void checkValuesWith(ValueCheck check) { checkValues = std::move(check); }
    /// Given before `init`, so that a save at the start is heard of too.
    void onSaveFailed(SaveFailed listener) { saveFailed = std::move(listener); }
    /// Loads the document and counts the start.
    void init();
    void load();
    /// Replaces the document by a file of the documents directory.
    /// False for one that is no save of the game (the document stays) or cannot be opened (it becomes empty).
    bool loadFrom(std::string_view name);
    /// The same, from "/data/0/user/".
    bool loadFrom1(std::string_view name);

    /// None when absent; for a list or a map see `getJson`.
    Value get(std::string_view key) const { return json::value(*document, key); }
    /// Null when absent. Good until the next change.
    const Json& getJson(std::string_view key) const { return json::field(*document, key); }
    std::string getStr(std::string_view key) const { return get(key).text(); }
    /// The stored number with any fraction, or 0. `get(key).toInt()` gives a whole one.
    double getInt(std::string_view key) const { return get(key).toNumber(); }
    bool getBool(std::string_view key) const { return get(key).toBool(); }
    std::string getBoolStr(std::string_view key) const { return Value(getBool(key)).text(); }
    /// The device id.
    const std::string& getKey() const;

    /// None (null) removes the key.
    void set(std::string_view key, const Value& value, Save save = Save::Now);
    void setJson(std::string_view key, const Json& value, Save save = Save::Now);
    /// Stores 0 for anything but a number.
    void setInt(std::string_view key, const Value& value, Save save = Save::Now);
    void incInt(std::string_view key, Save save = Save::Now) { setInt(key, getInt(key) + 1, save); }
    void decInt(std::string_view key, Save save = Save::Now) { setInt(key, getInt(key) - 1, save); }
    void clear();

    /// A failure is logged and told, and leaves both the old file and the document as they were.
    bool saveTo(std::string_view name = FILE_NAME);

    /// The whole document. Good until the next change.
    const Json& whole() const { return *document; }
    /// Replaces the whole document by another copy of the game. Saves nothing.
    void adopt(Json copy);

    /// Writes the copy that an upload sends.
    bool saveToTemp();
    /// Whether a download has left a copy.
    bool hasTemp() const { return isFile(tempPath()); }
    /// Deletes the temporary copy and gives it, when it is a save of the game. One that cannot be read, or
    /// that is no save of the game, is kept beside the save.
    std::optional<CloudCopy> takeTemp();
    /// Keeps a copy of the game that the player chose not to play beside the save, as "settings.jsn.KIND-N",
    /// and logs where. False when it could not be written.
    bool keepBeside(const std::string& stored, std::string_view kind) const;
    /// The save as it is on disk, with every change so far.
    std::optional<std::string> storedSave();

private:
    Path filePath() const { return host.directories.documents / FILE_NAME; }
    Path backupPath() const { return filePath() += ".good"; }
    Path tempPath() const { return host.directories.temporary / FILE_NAME; }

    bool loadPath(const std::optional<Path>& path);
    /// Why a decoded document cannot be a save of the game, or none.
    std::optional<std::string> flawOf(const Json& document) const;
    void keepBackup();
    /// Sets the spare aside when it has more saves than the document; false when it should stay but cannot
    /// go.
    bool keepNewerBackup();
    void removeTemp() const;
    /// Keeps a cloud copy that cannot be read beside the save, once.
    void keepUnreadCopy(const std::string& stored) const;
    /// Names the first file beside the save, of `kind` and a number, that does not exist yet or already holds
    /// `stored`.
    Path besideSave(std::string_view kind, const std::string& stored) const;
    void recover();
    void setAside(const Path& file);
    void put(std::string_view key, const Json& value);
    std::string storedText() const;
    void onAppEvent(AppEvent event);

    Lifetime lifetime;
    const Host& host;
    const Configuration& cfg;
    Log& log;
    ValueCheck checkValues = [](const Json&) { return std::nullopt; };
    SaveFailed saveFailed = [](SaveProblem) {};
    std::unique_ptr<Json> document;
    bool loaded = false;
    bool unsaved = false;
    bool mayBeStopped = false;  ///< Suspended or exiting, so each save must reach the disk itself.
};

}  // namespace velmora
