#pragma once

#include <concepts>
#include <map>
#include <vector>

#include "core/value.h"

namespace velmora {

class Missing;
class ResourceManager;

/// A string's key, or a list of keys of which the first that exists is meant.
struct StringKey {
    /// What a key is followed by to name its text's form for a count of one, as "lblGems.one" for "{1} gem".
    static constexpr std::string_view FORM_FOR_ONE = ".one";

    StringKey(const char* key) : choices{key} {}
    StringKey(std::string_view key) : choices{std::string(key)} {}
    StringKey(std::string key) : choices{std::move(key)} {}
    StringKey(std::initializer_list<std::string> keys) : choices(keys) {}
    StringKey(std::vector<std::string> keys) : choices(std::move(keys)) {}

    /// The key of a text that counts something. At a count of 1 the table's form for one is meant, where the
    /// language has one; English needs it ("1 gem"), Chinese does not.
    static StringKey forCount(std::string key, const Value& count);

    std::vector<std::string> choices;
    bool one = false;  ///< The count is 1.
};

/// The values of named placeholders, by the name between the braces.
using NamedValues = std::map<std::string, Value, std::less<>>;

/// The strings of one language, merged from several files and served by key.
class StringTable {
public:
    StringTable(ResourceManager& mgr_res, Missing& missing) : mgr_res(mgr_res), missing(missing) {}

    /// Reads the files again; later ones override earlier ones.
    void load();

    /// "zh", "zh_t" or "en", unless the settings hold another code.
    const std::string& getLang() const { return language; }
    bool stringExists(std::string_view key) const { return strings.contains(key); }

    /// The text with "{1}" to "{9}" filled in. A key that is not there is reported and gives the empty text.
    template <std::convertible_to<Value>... Values>
    std::string getString(const StringKey& key, const Values&... values) const {
        return getString(key, std::vector<Value>{Value(values)...});
    }
    std::string getString(const StringKey& key, const std::vector<Value>& values) const;
    std::string getString(const StringKey& key, const NamedValues& values) const;

protected:
    void choose(std::string code, std::vector<std::string> resourceNames);

private:
    std::string_view find(const StringKey& key) const;

    ResourceManager& mgr_res;
    Missing& missing;
    std::string language = "en";
    std::vector<std::string> files;
    std::map<std::string, std::string, std::less<>> strings;
};

}  // namespace velmora
