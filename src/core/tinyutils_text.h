#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

/// Time texts and days, and two small operations on bytes.
namespace velmora::tinyutils {

/// What follows each number of a time text.
struct TimeUnits {
    std::string_view day = "d ";
    std::string_view hour = "h";
    std::string_view minute = "m";
    std::string_view second = "s";
};

/// "1d 1h1m1s", without the parts that are 0. Less than a second, or a negative time, gives the empty text.
std::string getTimeStringBySec(double seconds, const TimeUnits& units = {});
/// Noon, local time, of the same day.
Epoch fixDayTime(Epoch time);

/// Reversed byte by byte.
std::string mirrorString(std::string_view text);
/// The sum of the bytes, each with `add` added.
double encryStrToNumber(std::string_view text, double add);

}  // namespace velmora::tinyutils
