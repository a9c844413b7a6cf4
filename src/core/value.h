#pragma once

#include <compare>
#include <iosfwd>
#include <type_traits>
#include <variant>

#include "core/number.h"

namespace velmora {

/// One piece of dynamic data: a number, a boolean, a text, or none. Its readers convert and never fail.
/// Values of different kinds are never equal: "1" is not 1.
class Value {
public:
    Value() = default;
    Value(std::nullopt_t) {}
    template <typename Number>
    requires std::is_arithmetic_v<Number> Value(Number number) {
        if constexpr (std::is_same_v<Number, bool>) {
            held = number;
        } else {
            held = static_cast<double>(number);
        }
    }
    Value(std::string text) : held(std::move(text)) {}
    Value(std::string_view text) : held(std::string(text)) {}
    Value(const char* text) : held(std::string(text)) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(held); }
    bool isNumber() const { return std::holds_alternative<double>(held); }
    bool isBool() const { return std::holds_alternative<bool>(held); }
    bool isText() const { return std::holds_alternative<std::string>(held); }
    /// Anything but none and false; 0 and the empty text count.
    bool isSet() const { return !isNone() && *this != false; }

    /// A number, or a text that reads as one.
    std::optional<double> number() const;
    double toNumber(double fallback = 0) const { return number().value_or(fallback); }
    int toInt(int fallback = 0) const { return velmora::toInt(toNumber(fallback)); }
    std::int64_t toInt64() const { return velmora::toInt64(toNumber()); }
    /// True, a number above 0, or one of the texts "true", "True" and "TRUE".
    bool toBool() const;
    /// The text form; empty for none.
    std::string text() const;

    bool operator==(const Value&) const = default;
    // The checker mistakes the compiler's own comparison with 0 for a null pointer.
    std::partial_ordering operator<=>(const Value&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::variant<std::monostate, double, bool, std::string> held;
};

std::ostream& operator<<(std::ostream& stream, const Value& value);

}  // namespace velmora
