/*
 * Converts the kind that a value holds to the one asked for, with a fallback result where there is
 * no sensible conversion.
 */
#include "core/value.h"

#include <ostream>

namespace velmora {

// Booleans give no number, so `toNumber` returns its fallback for them.
std::optional<double> Value::number() const {
    if (isNumber()) return std::get<double>(held);
    if (isText()) return textToNumber(std::get<std::string>(held));
    return std::nullopt;
}

bool Value::toBool() const {
    if (isBool()) return std::get<bool>(held);
    if (isNumber()) return std::get<double>(held) > 0;
    // Texts are not read as numbers here: the text "1" is false, though the number 1 is true.
    return *this == "true" || *this == "True" || *this == "TRUE";
}

std::string Value::text() const {
    if (isText()) return std::get<std::string>(held);
    if (isNumber()) return numberToText(std::get<double>(held));
    if (isBool()) return toBool() ? "true" : "false";
    return "";
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value.text();
}

}  // namespace velmora
