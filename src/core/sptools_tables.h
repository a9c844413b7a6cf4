#pragma once

#include <functional>
#include <vector>

#include "core/json.h"

/// Conveniences for JSON maps and lists. A list's keys, and all positions, count from 1.
namespace velmora::sptools {

/// A dump over several lines for the console; the table itself is level 1, and level `maxDepth` is not
/// entered.
std::string table2Str(const Json& table, int maxDepth);

/// Calls `action` with every nested table that is stored under `key`, down to the level before `maxDepth`.
void tableAction(Json& table, std::optional<int> maxDepth, std::string_view key,
                 const std::function<void(Json&)>& action);

/// JSON values share nothing, so the deep copy and the shallow one are the same.
Json table_copy(const Json& table);
Json tableClone(const Json& table);

int table_size(const Json& table);
std::vector<Value> table_get_keys(const Json& table);
/// The position of the first value with the same text form.
std::optional<int> table_get_index(const Json& table, const Value& value);
/// Null when there are fewer entries.
const Json* table_get_by_index(const Json& table, int n);
Value table_get_key_by_index(const Json& table, int n);
/// The key of the first equal value, or none.
Value tableFind(const Json& table, const Json& value);
bool tableRemoveValue(Json& list, const Json& value);

/// Turns a record of names `__ns` and rows `__vs` into a list of maps; null stays null.
Json ArrayDecodeName(const Json& record);

}  // namespace velmora::sptools
