/*
 * Finds the baked resources and claims the folder that holds the player's files. A DataFolder
 * first works out its paths, then creates the folders, opens the documents folder itself and takes
 * a lock on that descriptor. The descriptor stays open as long as the object lives, which is what
 * keeps a second copy out.
 */
#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr const char* FOLDER_NAME = "velmora";
// Where `cmake --install` puts the baked resources, from the program's folder (see cmake/install.cmake).
constexpr const char* INSTALLED_RESOURCES = "../share/velmora";

// The variable counts only when it holds an absolute path; unset, empty or relative, it gives way
// to the home folder. XDG_DATA_HOME=/data gives /data/velmora, and without it HOME=/home/player
// gives /home/player/.local/share/velmora.
Path xdgFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && Path(chosen).is_absolute()) return Path(chosen) / FOLDER_NAME;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return Path(home) / belowHome / FOLDER_NAME;
}

Directories playerDirectories(const std::optional<Path>& data, const Path& resources) {
    // A folder named by the player needs no environment at all, so this works even where HOME is
    // unset. Made absolute, it no longer depends on the working directory.
    if (data) return Directories::under(std::filesystem::absolute(*data), resources);
    Directories directories = Directories::under(xdgFolder("XDG_DATA_HOME", ".local/share"), resources);
    directories.caches = xdgFolder("XDG_CACHE_HOME", ".cache");
    return directories;
}

std::string describe(DataFolderError::Reason reason, const Path& folder) {
    const char* what = reason == DataFolderError::Reason::InUse ? "another copy of the game is using "
                                                                : "cannot use the data folder ";
    return what + folder.string();
}

}  // namespace

DataFolderError::DataFolderError(Reason reason, const Path& folder)
    : std::runtime_error(describe(reason, folder)), reason(reason), folder(folder) {}

Path findResources() {
    // The link names the running binary, so neither the working directory nor the way the game was
    // called matters.
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // Normalising only tidies the text, for the error below: /usr/bin/../share/velmora becomes
    // /usr/share/velmora.
    const Path candidates[] = {program, (program / INSTALLED_RESOURCES).lexically_normal()};
    for (const Path& folder : candidates) {
        if (std::filesystem::is_directory(folder / "res")) return folder;
    }
    throw std::runtime_error("the game's resources are neither at " + (candidates[0] / "res").string() +
                             " nor at " + (candidates[1] / "res").string());
}

DataFolder::DataFolder(const std::optional<Path>& data, const Path& resources)
    : directories(playerDirectories(data, resources)) {
    const Path folder = directories.documents.parent_path();
    // When the folders cannot be created, `lock` keeps its -1, so the next check covers both
    // failures.
    if (directories.create()) lock = ::open(directories.documents.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) throw DataFolderError(DataFolderError::Reason::Unusable, folder);
    // A folder that can be listed but not entered hides the save in it, which would pass for a missing one.
    if (::faccessat(AT_FDCWD, directories.documents.c_str(), X_OK, AT_EACCESS) != 0) {
        ::close(lock);
        throw DataFolderError(DataFolderError::Reason::Unusable, directories.documents);
    }

    // The system drops the lock with the process, so a crash never leaves a stale one.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw DataFolderError(DataFolderError::Reason::InUse, folder);
    }
}

// Closing the descriptor also gives up the lock. A constructor that throws never gets here, which
// is why it closes the descriptor itself.
DataFolder::~DataFolder() {
    ::close(lock);
}

}  // namespace velmora
