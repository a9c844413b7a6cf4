#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "core/value.h"

namespace velmora {

/// A small map or list, stored as a text of "key:value|" parts. Entries keep the order in which they came.
/// A key that reads as a number is that number, as it would be after writing and reading: "7" finds 7.
class PipeTable {
public:
    /// One key with its value.
    struct Entry {
        Value key;
        Value value;
    };

    PipeTable() = default;
    PipeTable(std::initializer_list<Entry> initial);

    /// None when there is no such key: `cost["coin"].toInt()`.
    const Value& operator[](const Value& key) const;
    bool contains(const Value& key) const { return !(*this)[key].isNone(); }
    /// A key keeps its place when its value changes. None removes the key.
    void set(const Value& key, Value value);
    void erase(const Value& key);

    /// The list part is the run of the keys 1, 2, 3 ...
    int length() const { return listLength; }
    void append(Value value) { set(listLength + 1, std::move(value)); }
    std::vector<Value> list() const;
    /// The list part in text form, for a list of ids.
    std::vector<std::string> texts() const;

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    /// The order of the entries does not count.
    bool operator==(const PipeTable& other) const;

private:
    void extendList();

    std::vector<Entry> entries;
    std::map<Value, std::size_t> positions;
    int listLength = 0;
};

namespace tinyutils {

/// Takes any text. A part without ":" joins the list part.
PipeTable parseTable(std::string_view text);
/// The keys in text order, repeats included, up to the first part that is not a pair.
std::vector<Value> parseKeyList(std::string_view text);
/// Nothing is escaped: keys and values must hold neither "|" nor ":".
std::string table2Str(const PipeTable& table);
/// A number, a boolean for "true" or "false" in any case, or else the text itself.
Value fixType(std::string_view text);

}  // namespace tinyutils
}  // namespace velmora
