#pragma once

#include <functional>

#include "core/json.h"
#include "platform/files.h"

/// Whole files, as text or as JSON. A file is never left half written.
namespace velmora::sptools {

/// A path cut at its last "/".
struct FileNameParts {
    std::string directory;
    std::string name;

    bool operator==(const FileNameParts&) const = default;
};

/// Says on the console why a file cannot be read.
std::optional<std::string> loadStringfromFile(const Path& path, std::ostream& console);
std::optional<Json> safeJsnDecode(std::string_view text);
std::optional<Json> loadJsnfromFile(const Path& path, std::ostream& console);

bool saveStringtoFile(const Path& path, std::string_view text);
bool saveJsntoFile(const Path& path, const Json& value);
bool copyFile(const Path& source, const Path& destination);
/// Copies a file, passing its text through `transform` when there is one.
bool createFileByTpl(const Path& source, const Path& destination,
                     const std::function<std::string(const std::string&)>& transform = {});

bool fileExists(const Directories& directories, std::string_view name,
                Directory directory = Directory::Resource);
/// One trailing "/" is ignored; none for a path without a directory.
std::optional<FileNameParts> splitFileName(std::string_view path);

}  // namespace velmora::sptools
