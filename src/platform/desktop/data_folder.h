#pragma once

#include <stdexcept>

#include "platform/files.h"

namespace velmora {

/// The folder that holds the baked "res": beside the program in a build, or share/velmora of the prefix that
/// it was installed to. Throws when it is in neither.
Path findResources();

/// Why the player's data folder cannot be used: a start-up failure that the player can mend.
class DataFolderError : public std::runtime_error {
public:
    enum class Reason { InUse, Unusable };

    DataFolderError(Reason reason, const Path& folder);

    const Reason reason;
    const Path folder;
};

/// The player's files, which only one copy of the game may use at a time.
class DataFolder {
public:
    /// Uses `data`, or else the XDG directories. Throws a DataFolderError when they cannot be made or are in
    /// use.
    DataFolder(const std::optional<Path>& data, const Path& resources);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const Directories directories;

private:
    int lock = -1;
};

}  // namespace velmora
