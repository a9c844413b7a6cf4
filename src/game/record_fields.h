#pragma once

#include "core/sptools_text.h"
#include "core/value.h"

namespace velmora {

/// The pieces of a stored text between its separators. Any piece can be asked for.
class RecordFields {
public:
    explicit RecordFields(std::string_view text, std::string_view separator = "#")
        : fields(sptools::splitString(text, separator)) {}

    /// Counted from 0; none beyond the last.
    Value operator[](std::size_t index) const { return index < fields.size() ? fields[index] : Value(); }

private:
    std::vector<std::string> fields;
};

/// The entries of a text that separates them with "|"; none of them is empty.
inline std::vector<std::string> splitEntries(std::string_view text) {
    std::vector<std::string> entries = sptools::splitString(text, "|");
    std::erase(entries, "");
    return entries;
}

/// The entries, each followed by "|".
inline std::string closeEntries(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry + '|';
    }
    return text;
}

}  // namespace velmora
