#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

namespace velmora {

namespace {

constexpr const char* FOLDER_NAME = "velmora";
// Where `cmake --install` puts the baked resources, from the program's folder (see cmake/install.cmake).
constexpr const char* INSTALLED_RESOURCES = "../share/velmora";

Path xdgFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    if (chosen && Path(chosen).is_absolute()) return Path(chosen) / FOLDER_NAME;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return Path(home) / belowHome / FOLDER_NAME;
}

Directories playerDirectories(const std::optional<Path>& data, const Path& resources) {
    if (data) return Directories::under(std::filesystem::absolute(*data), resources);
    Directories directories = Directories::under(xdgFolder("XDG_DATA_HOME", ".local/share"), resources);
    directories.caches = xdgFolder("XDG_CACHE_HOME", ".cache");
    return directories;
}

}  // namespace

Path findResources() {
    const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Path candidates[] = {program, (program / INSTALLED_RESOURCES).lexically_normal()};
    for (const Path& folder : candidates) {
        if (std::filesystem::is_directory(folder / "res")) return folder;
    }
    throw std::runtime_error("the game's resources are neither at " + (candidates[0] / "res").string() +
                             " nor at " + (candidates[1] / "res").string());
}

DataFolder::DataFolder(const std::optional<Path>& data, const Path& resources)
    : directories(playerDirectories(data, resources)) {
    const std::string name = directories.documents.parent_path();
    if (directories.create()) lock = ::open(directories.documents.c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0) throw std::runtime_error("cannot use the data folder " + name);
    // A folder that can be listed but not entered hides the save in it, which would pass for a missing one.
    if (::faccessat(AT_FDCWD, directories.documents.c_str(), X_OK, AT_EACCESS) != 0) {
        const std::string why = std::strerror(errno);
        ::close(lock);
        throw std::runtime_error("cannot open the folder " + directories.documents.string() + ": " + why);
    }

    // The system drops the lock with the process, so a crash never leaves a stale one.
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock);
        throw std::runtime_error("another copy of the game is using " + name);
    }
}

DataFolder::~DataFolder() {
    ::close(lock);
}

}  // namespace velmora
