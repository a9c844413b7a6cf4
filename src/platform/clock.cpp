/*
 * Converts between spans and frames, and between seconds since 1970 and the local calendar. Both
 * calendar functions follow the machine's time zone.
 */
#include "platform/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace velmora {

namespace {
constexpr int TM_FIRST_YEAR = 1900;
constexpr Epoch END_OF_YEAR_9999 = 253'402'300'799;
}  // namespace

int framesIn(Millis time) {
    // The small allowance keeps a rounding error from adding a frame: 500 ms is 30 frames, while
    // 501 ms needs 31.
    return static_cast<int>(std::ceil(time / FRAME_TIME - 1e-6));
}

double SystemClock::seconds() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double VirtualClock::seconds() const {
    // Rounded to the millisecond, so that sixty frames make a whole second and not a hair less.
    return static_cast<double>(start) + std::round(passed.count()) / 1000;
}

LocalDate toLocalDate(Epoch time) {
    // Bounds the year, so that it fits the `int` that `localtime_r` has to store it in.
    const std::time_t bounded = std::clamp(time, -END_OF_YEAR_9999, END_OF_YEAR_9999);
    std::tm tm{};
    localtime_r(&bounded, &tm);
    return {.year = tm.tm_year + TM_FIRST_YEAR,
            .month = tm.tm_mon + 1,
            .day = tm.tm_mday,
            .hour = tm.tm_hour,
            .minute = tm.tm_min,
            .second = tm.tm_sec,
            .weekday = tm.tm_wday + 1,
            .yearday = tm.tm_yday + 1};
}

Epoch toEpoch(const LocalDate& date) {
    std::tm tm{};
    tm.tm_year = date.year - TM_FIRST_YEAR;
    tm.tm_mon = date.month - 1;
    tm.tm_mday = date.day;
    tm.tm_hour = date.hour;
    tm.tm_min = date.minute;
    tm.tm_sec = date.second;
    // Lets `mktime` find out whether daylight saving applies on that date; 0 would put summer
    // times an hour off where it does.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

}  // namespace velmora
