/*
 * Converts between a stat and its short text name, and from a stat to its tile category, using the
 * enum's numeric value as the index.
 */
#include "game/stats.h"

namespace velmora {

namespace {
constexpr std::array<std::string_view, ALL_STATS.size()> NAMES{"def", "int", "chs", "spd", "str",
                                                               "ord", "agi", "con", "hp"};
}  // namespace

std::string statName(Stat stat) {
    return std::string(NAMES[static_cast<std::size_t>(stat)]);
}

std::optional<Stat> statNamed(std::string_view name) {
    for (const Stat stat : ALL_STATS) {
        if (statName(stat) == name) return stat;
    }
    return std::nullopt;
}

std::optional<std::string> categoryOfStat(Stat stat) {
    if (stat == Stat::Hp) return std::nullopt;
    // Def has the value 0 and becomes "g1"; Con, with 7, becomes "g8".
    return 'g' + std::to_string(static_cast<int>(stat) + 1);
}

}  // namespace velmora
