/*
 * Looks up, walks, copies and prints JSON maps and lists. entriesOf turns either kind into pairs
 * of key and value pointer, and the lookups, the key list and the dump are built on it. Scalars
 * and null have no entries, so the lookups treat them as empty tables. The pointers lead into the
 * caller's table and hold only while it is unchanged.
 */
#include "core/sptools_tables.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace velmora::sptools {

namespace {

/// One key of a map or list, with its value.
struct Entry {
    Value key;
    const Json* value;
};

std::vector<Entry> entriesOf(const Json& table) {
    std::vector<Entry> entries;
    if (!table.is_structured()) return entries;
    for (auto entry = table.begin(); entry != table.end(); ++entry) {
        entries.push_back({table.is_object() ? Value(entry.key()) : Value(entries.size() + 1), &*entry});
    }
    return entries;
}

// Builds the whole entry list to pick one; outside 1 to the size, the key is none and the pointer
// null.
Entry entryAt(const Json& table, int n) {
    return n >= 1 && n <= table_size(table) ? entriesOf(table)[n - 1] : Entry{{}, nullptr};
}

/// Writes the text of `table2Str`.
class Dump {
public:
    Dump(const Json& table, int maxDepth) : maxDepth(maxDepth) {
        if (table.is_structured()) {
            line(0, identityOf(table) + " {");
            writeEntries(table, FIRST_INDENT, 1);
            line(0, "}");
        } else {
            line(FIRST_INDENT, plainText(table));
        }
        text += '\n';
    }

    std::string text;

private:
    static constexpr std::size_t FIRST_INDENT = 2;
    static constexpr std::size_t BRACE_OFFSET = std::string_view("[] => ").size();

    static std::string identityOf(const Json& table) { return fmt::format("table: {}", fmt::ptr(&table)); }
    static std::string plainText(const Json& value) {
        return value.is_null() ? "none" : json::toValue(value).text();
    }

    void line(std::size_t indent, std::string_view content) {
        text.append(indent, ' ').append(content) += '\n';
    }

    void writeEntries(const Json& table, std::size_t indent, int level) {
        for (const auto& [key, value] : entriesOf(table)) {
            const std::string label = fmt::format("[{}] => ", key.text());
            if (!value->is_structured()) {
                line(indent,
                     label + (value->is_string() ? '"' + plainText(*value) + '"' : plainText(*value)));
                continue;
            }
            // The column just after the label: key "hp" at indent 2 gives 2 + 2 + 6 = 10, and its
            // entries go in at 12.
            const std::size_t braceIndent = indent + key.text().size() + BRACE_OFFSET;
            line(indent, label + identityOf(table) + " {");
            // With maxDepth 3, the table's own entries (level 1) and those one table down (level
            // 2) are written; a table nested deeper gets the notice.
            if (level + 1 < maxDepth) {
                writeEntries(*value, braceIndent + FIRST_INDENT, level + 1);
            } else {
                line(indent, fmt::format("more than {} level", maxDepth));
            }
            line(braceIndent, "}");
        }
    }

    int maxDepth;
};

}  // namespace

std::string table2Str(const Json& table, int maxDepth) {
    return Dump(table, maxDepth).text;
}

void tableAction(Json& table, std::optional<int> maxDepth, std::string_view key,
                 const std::function<void(Json&)>& action) {
    // Keys and iterator run in the same order, so keys[i] belongs to *nested.
    const auto keys = table_get_keys(table);
    auto nested = table.begin();
    for (std::size_t i = 0; i < keys.size(); ++i, ++nested) {
        if (!nested->is_structured()) continue;
        // The action comes before the descent, so the walk goes through whatever the action left
        // there.
        if (keys[i].text() == key) action(*nested);
        if (!maxDepth) {
            tableAction(*nested, std::nullopt, key, action);
        } else if (*maxDepth > 2) {
            // The limit drops by 1 per level: 3 still reaches the tables inside the nested ones,
            // while 2 stops at this table's own entries.
            tableAction(*nested, *maxDepth - 1, key, action);
        }
    }
}

Json table_copy(const Json& table) {
    return table;
}

Json tableClone(const Json& table) {
    return table;
}

int table_size(const Json& table) {
    // The size() of a text or number would be 1, so scalars are ruled out first.
    return table.is_structured() ? static_cast<int>(table.size()) : 0;
}

std::vector<Value> table_get_keys(const Json& table) {
    std::vector<Value> keys;
    std::ranges::transform(entriesOf(table), std::back_inserter(keys), &Entry::key);
    return keys;
}

std::optional<int> table_get_index(const Json& table, const Value& value) {
    int position = 0;
    for (const Entry& entry : entriesOf(table)) {
        ++position;
        // Nested tables take up a position but never match.
        if (entry.value->is_primitive() && json::toValue(*entry.value).text() == value.text())
            return position;
    }
    return std::nullopt;
}

const Json* table_get_by_index(const Json& table, int n) {
    return entryAt(table, n).value;
}

Value table_get_key_by_index(const Json& table, int n) {
    return entryAt(table, n).key;
}

Value tableFind(const Json& table, const Json& value) {
    for (const Entry& entry : entriesOf(table)) {
        // Compares whole values, nested ones too, and by type: 1 does not equal the text "1".
        if (*entry.value == value) return entry.key;
    }
    return {};
}

bool tableRemoveValue(Json& list, const Json& value) {
    const Value position = list.is_array() ? tableFind(list, value) : Value();
    if (position.isNone()) return false;
    // Keys count from 1 but erase counts from 0. Only the first equal value goes.
    list.erase(position.toInt() - 1);
    return true;
}

Json ArrayDecodeName(const Json& record) {
    if (record.is_null()) return nullptr;
    const Json& names = json::list(record, "__ns");
    Json maps = Json::array();
    for (const Json& row : json::list(record, "__vs")) {
        Json& map = maps.emplace_back(Json::object());
        // Names ["id", "n"] with rows [1, "a"] and [2] give {id: 1, n: "a"} and {id: 2}. Surplus
        // names or values are dropped, and a row that is no list leaves an empty map.
        for (std::size_t i = 0; row.is_array() && i < std::min(names.size(), row.size()); ++i) {
            map[json::toValue(names[i]).text()] = row[i];
        }
    }
    return maps;
}

}  // namespace velmora::sptools
