#pragma once

#include "game/definitions.h"
#include "platform/clock.h"

namespace velmora {

class GameManager;
class SettingsManager;

/// Where the player stands in the table of daily gifts, as the property `daily_bonus` keeps it.
struct DailyBonusRecord {
    Epoch lasttime = 0;  ///< Noon, local time, of the server's day of the last claim; 0 before the first.
    int day = 1;         ///< The row of the table to claim next, from 1.

    /// Anything that is not a record reads as a new player's.
    static DailyBonusRecord parse(std::string_view text);
    std::string text() const;
};

/// The daily gifts: whether one is due by the server's clock, and what claiming it writes. Days only move on
/// with a claim, so missing some costs nothing.
class DailyBonus {
public:
    static constexpr int WEEK = 7;
    static constexpr Epoch DAY = 86'400;
    static constexpr std::string_view PROPERTY = "daily_bonus";

    DailyBonus(GameManager& mgr_game, const SettingsManager& mgr_settings)
        : mgr_game(mgr_game), mgr_settings(mgr_settings) {}

    DailyBonusRecord record() const;
    /// The server's clock as the advert information last told it; 0 while it is unknown.
    Epoch serverTime() const;
    /// Today's gift, or null: before the first building, without the server's clock, within a day of the last
    /// claim, and once the table is used up.
    const DailyBonusReward* due() const;
    /// The first row of the week that holds this day.
    static int firstOfWeek(int day) { return WEEK * ((day - 1) / WEEK) + 1; }

    /// Moves on to the next gift. Part of the save that pays this one.
    void save();

private:
    GameManager& mgr_game;
    const SettingsManager& mgr_settings;
};

}  // namespace velmora
