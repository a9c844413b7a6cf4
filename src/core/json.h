#pragma once

#include <nlohmann/json_fwd.hpp>

#include "core/value.h"

namespace velmora {

using Json = nlohmann::json;

/// Reading and writing JSON without exceptions, whatever the input.
namespace json {

/// Deeper documents are refused, because copying or writing one recurses.
inline constexpr int MAX_DEPTH = 128;

enum class Layout {
    Compact,
    Indented,
    BrokenAtCommas,  ///< Compact, with CR LF after every separating comma.
};

/// None when the text is not JSON. A byte-order mark is skipped and bytes that are not UTF-8 are replaced.
std::optional<Json> decode(std::string_view text);
/// Bytes that are not UTF-8 are replaced.
std::string encode(const Json& value, Layout layout = Layout::Compact);

/// Null, a list and a map give none.
Value toValue(const Json& value);
/// None gives null. A whole number is written without a fraction.
Json fromValue(const Value& value);

/// The member of that name; null when there is none or `record` is no map.
const Json& field(const Json& record, std::string_view name);
/// The member when it is a list (a map), and otherwise an empty one.
const Json& list(const Json& record, std::string_view name);
const Json& map(const Json& record, std::string_view name);

/// A member converted as `Value` does it; the fallback stands for one that is absent or does not convert.
Value value(const Json& record, std::string_view name);
std::string text(const Json& record, std::string_view name, std::string_view fallback = "");
double number(const Json& record, std::string_view name, double fallback = 0);
int integer(const Json& record, std::string_view name, int fallback = 0);
bool flag(const Json& record, std::string_view name, bool fallback = false);

}  // namespace json
}  // namespace velmora
