#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora {

using Path = std::filesystem::path;

enum class Directory { Resource, Documents, Temporary, Caches };

/// The four places where the game's files live.
struct Directories {
    Path resource;  ///< Read-only; holds the folder "res".
    Path documents;
    Path temporary;
    Path caches;

    /// The three writable directories as folders of `data`.
    static Directories under(const Path& data, const Path& resource);

    const Path& operator[](Directory directory) const;
    /// The path of a file, or none for a name that is empty or would lead outside the directory.
    std::optional<Path> pathFor(std::string_view name, Directory directory = Directory::Resource) const;
    /// Makes the writable directories; false when one cannot be made.
    bool create() const;
};

bool isFile(const Path& path);
/// The whole file, byte for byte.
std::optional<std::string> readFile(const Path& path);
/// Writes beside the file and renames, so that the file is always either the old or the new one, whole.
/// A link stays, and the file that it leads to is replaced; one that leads nowhere fails.
bool replaceFile(const Path& path, std::string_view bytes);
/// The same, giving why the file could not be replaced; empty when it was.
std::error_code tryReplaceFile(const Path& path, std::string_view bytes);
bool appendToFile(const Path& path, std::string_view bytes);
/// Waits until the file, and its name in its folder, would survive a power cut.
bool flushToDisk(const Path& path);

/// A new empty folder that is deleted, with all in it, when this goes.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return folder; }

private:
    Path folder;
};

}  // namespace velmora
