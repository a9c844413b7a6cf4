#pragma once

#include <algorithm>
#include <vector>

#include "core/value.h"

namespace velmora {

/// A count of coins, items or deeds.
using Amount = std::int64_t;

/// The most that a stored text holds digit for digit. Thousands of such amounts can be added without
/// overflow.
inline constexpr Amount MAX_AMOUNT = 99'999'999'999'999;

/// The value's number, held within `MAX_AMOUNT` either way.
inline double toBoundedNumber(const Value& value, double fallback = 0) {
    constexpr auto LIMIT = static_cast<double>(MAX_AMOUNT);
    return std::clamp(value.toNumber(fallback), -LIMIT, LIMIT);
}

/// The same without its fraction.
inline Amount toAmount(const Value& value, double fallback = 0) {
    return toInt64(toBoundedNumber(value, fallback));
}

/// The sum of any two amounts, held within `MAX_AMOUNT`.
inline Amount addAmounts(Amount a, Amount b) {
    return toAmount(toAmount(a) + toAmount(b));
}

/// So many of one property, item or building.
struct NamedAmount {
    std::string id;
    Amount amount = 0;

    bool operator==(const NamedAmount&) const = default;
};

using AmountList = std::vector<NamedAmount>;

/// Reads a pipe table of ids and amounts, in the order of its text.
AmountList parseAmountList(std::string_view text);

}  // namespace velmora
