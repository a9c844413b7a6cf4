#pragma once

#include "platform/files.h"

namespace velmora {

/// The folder that holds the baked "res": beside the program in a build, or share/velmora of the prefix that
/// it was installed to. Throws when it is in neither.
Path findResources();

/// The player's files, which only one copy of the game may use at a time.
class DataFolder {
public:
    /// Uses `data`, or else the XDG directories. Throws when they cannot be made or are in use.
    DataFolder(const std::optional<Path>& data, const Path& resources);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const Directories directories;

private:
    int lock = -1;
};

}  // namespace velmora
