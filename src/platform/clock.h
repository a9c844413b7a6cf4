#pragma once

#include <chrono>
#include <cstdint>

namespace velmora {

using namespace std::chrono_literals;

/// A span, or a reading, of the frame clock.
using Millis = std::chrono::duration<double, std::milli>;
/// Whole seconds since 1970.
using Epoch = std::int64_t;

inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr Millis FRAME_TIME{1000.0 / FRAMES_PER_SECOND};

/// How many frames it takes until this much time has passed.
int framesIn(Millis time);

/// The time of day, which runs on while the game is closed.
class WallClock {
public:
    virtual ~WallClock() = default;

    /// Seconds since 1970, with their fraction.
    virtual double seconds() const = 0;
    Epoch now() const { return static_cast<Epoch>(seconds()); }
};

/// The machine's own clock.
class SystemClock final : public WallClock {
public:
    double seconds() const override;
};

/// A wall clock that moves only when told to.
class VirtualClock final : public WallClock {
public:
    explicit VirtualClock(Epoch start) : start(start) {}

    double seconds() const override;
    void advance(Millis span) { passed += span; }

private:
    Epoch start;
    Millis passed{};
};

/// A moment on the local calendar.
struct LocalDate {
    int year = 1970;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 1;  ///< 1 is Sunday; ignored by `toEpoch`.
    int yearday = 1;  ///< 1 to 366; ignored by `toEpoch`.
};

LocalDate toLocalDate(Epoch time);
/// Fields out of range carry over: day 32 of January is the first of February.
Epoch toEpoch(const LocalDate& date);

}  // namespace velmora
