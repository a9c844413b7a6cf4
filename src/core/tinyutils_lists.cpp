/*
 * Converts lists of dynamic values to numbers or to one joined text, and looks a value up in a
 * comma-separated text.
 */
#include "core/tinyutils_lists.h"

#include <fmt/format.h>

#include "core/sptools_text.h"

namespace velmora::tinyutils {

// Booleans become 0 as well, true included.
std::vector<double> listconver2num(const std::vector<Value>& list) {
    std::vector<double> numbers;
    std::ranges::transform(list, std::back_inserter(numbers),
                           [](const Value& value) { return value.toNumber(); });
    return numbers;
}

// A none adds an empty piece but keeps its separators: "a", none, "b" joined with "," give "a,,b".
std::string list2Str(const std::vector<Value>& list, std::string_view separator) {
    std::vector<std::string> texts;
    std::ranges::transform(list, std::back_inserter(texts), &Value::text);
    return fmt::to_string(fmt::join(texts, separator));
}

bool enumString(const Value& value, std::string_view text) {
    return isInTable(sptools::splitString(text, ","), value.text());
}

}  // namespace velmora::tinyutils
