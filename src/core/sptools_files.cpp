/*
 * Reads and writes whole files as text or JSON, and reports failure by an empty optional or false.
 * The JSON functions wrap the text functions with a decoder or encoder, and a plain copy is a
 * templated write with no transform. The loaders also print why a read failed.
 */
#include "core/sptools_files.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace velmora::sptools {

std::optional<std::string> loadStringfromFile(const Path& path, std::ostream& console) {
    auto text = readFile(path);
    if (!text) console << path.string() << (isFile(path) ? ": cannot be read\n" : ": no such file\n");
    return text;
}

std::optional<Json> safeJsnDecode(std::string_view text) {
    return json::decode(text);
}

std::optional<Json> loadJsnfromFile(const Path& path, std::ostream& console) {
    // An unreadable file reaches the decoder as an empty text, after the reason has been printed.
    return safeJsnDecode(loadStringfromFile(path, console).value_or(""));
}

bool saveStringtoFile(const Path& path, std::string_view text) {
    return !path.empty() && replaceFile(path, text);
}

bool saveJsntoFile(const Path& path, const Json& value) {
    return saveStringtoFile(path, json::encode(value));
}

bool copyFile(const Path& source, const Path& destination) {
    return createFileByTpl(source, destination);
}

bool createFileByTpl(const Path& source, const Path& destination,
                     const std::function<std::string(const std::string&)>& transform) {
    // The source is read in full before anything is written, so both paths may name the same file.
    const auto text = readFile(source);
    return text && saveStringtoFile(destination, transform ? transform(*text) : *text);
}

bool fileExists(const Directories& directories, std::string_view name, Directory directory) {
    const auto path = directories.pathFor(name, directory);
    // Opening the file shows that it can be read, which a path to a file alone does not.
    return path && isFile(*path) && std::ifstream(*path).is_open();
}

std::optional<FileNameParts> splitFileName(std::string_view path) {
    // "a/b/" becomes "a/b" and gives "a" and "b"; "a/" becomes "a", which has no directory.
    if (path.ends_with('/')) path.remove_suffix(1);
    const auto slash = path.rfind('/');
    if (slash == path.npos) return std::nullopt;
    return FileNameParts{std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

}  // namespace velmora::sptools
