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

}  // namespace velmora
