#pragma once

#include <array>

#include "core/value.h"

namespace velmora {

/// What a sporeling fights with.
enum class Stat { Def, Int, Chs, Spd, Str, Ord, Agi, Con, Hp };

/// The stats that have tiles, in the order of the categories "g1" to "g8".
inline constexpr std::array TILE_STATS{Stat::Def, Stat::Int, Stat::Chs, Stat::Spd,
                                       Stat::Str, Stat::Ord, Stat::Agi, Stat::Con};
inline constexpr std::array ALL_STATS{Stat::Def, Stat::Int, Stat::Chs, Stat::Spd, Stat::Str,
                                      Stat::Ord, Stat::Agi, Stat::Con, Stat::Hp};

/// The name that tables, records and string keys use: "def", "hp".
std::string statName(Stat stat);
std::optional<Stat> statNamed(std::string_view name);
/// "g1" to "g8"; none for the hit points.
std::optional<std::string> categoryOfStat(Stat stat);

/// A number for each stat.
class Stats {
public:
    double& operator[](Stat stat) { return values[static_cast<std::size_t>(stat)]; }
    double operator[](Stat stat) const { return values[static_cast<std::size_t>(stat)]; }

    bool operator==(const Stats&) const = default;

private:
    std::array<double, ALL_STATS.size()> values{};
};

}  // namespace velmora
