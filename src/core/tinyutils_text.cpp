/*
 * Formats durations, moves a time to noon of its day, and reverses or sums bytes, all without
 * state.
 */
#include "core/tinyutils_text.h"

#include "core/number.h"

namespace velmora::tinyutils {

namespace {
constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr int NOON = 12;
}  // namespace

std::string getTimeStringBySec(double seconds, const TimeUnits& units) {
    std::string text;
    std::int64_t left = toInt64(seconds);
    const auto write = [&](std::int64_t length, std::string_view unit) {
        // Skips units that are 0, and negative times altogether. The calls below must go from the
        // longest unit to the shortest, as each leaves its remainder to the next: 3605 gives
        // "1h5s".
        if (left < length) return;
        text.append(std::to_string(left / length)).append(unit);
        left %= length;
    };
    write(DAY, units.day);
    write(HOUR, units.hour);
    write(MINUTE, units.minute);
    write(1, units.second);
    return text;
}

Epoch fixDayTime(Epoch time) {
    const LocalDate date = toLocalDate(time);
    return toEpoch({.year = date.year, .month = date.month, .day = date.day, .hour = NOON});
}

std::string mirrorString(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

double encryStrToNumber(std::string_view text, double add) {
    double sum = 0;
    // Read as unsigned, so that bytes above 127 do not count as negative. "ab" with an `add` of 1
    // gives 98 + 99 = 197.
    for (const unsigned char byte : text) {
        sum += byte + add;
    }
    return sum;
}

}  // namespace velmora::tinyutils
