#include "game/offline_earnings.h"

#include <cmath>

#include "game/mgr_game.h"

namespace velmora {

namespace {

constexpr std::string_view HUT_LAND = "mushroom_land";
constexpr std::string_view HUT_PREFIX = "goblinhut_";
constexpr Epoch EARNING_MINUTE = 60;
/// An absence must last longer than this many minutes to earn anything.
constexpr Epoch SHORTEST_EARNING_ABSENCE = 1;
/// So that a rate such as 0.29 a minute earns 29 in 100 minutes, and not 28.
constexpr double EARNING_SLACK = 1e-9;

const BuildEffects* hutEffects(const GameManager& mgr_game) {
    const BuildEffects* found = nullptr;
    for (const auto& [cell, record] : mgr_game.buildings.getMapSettings(HUT_LAND)) {
        if (!record.buildId.starts_with(HUT_PREFIX)) continue;
        if (const BuildingDefinition* hut = mgr_game.tables.buildingData.find(record.buildId)) {
            found = &hut->build_effect;
        }
    }
    return found;
}

/// One less than the minutes' earnings, within 0 and the most that one absence pays.
Amount earned(const BuildEffects& effects, const std::string& kind, Epoch minutes) {
    const double rate = effects.find(kind).value_or(0);
    const double most = effects.find(kind + "max").value_or(0);
    const double amount = std::floor(static_cast<double>(minutes) * rate + EARNING_SLACK) - 1;
    return toAmount(std::max(0.0, std::min(most, amount)));
}

}  // namespace

void OfflineEarnings::noteAbsence(GameManager& mgr_game, Epoch now) {
    if (mgr_game.getInt(SINCE) <= 0) mgr_game.set(SINCE, now);
}

std::optional<OfflineEarnings> OfflineEarnings::owed(const GameManager& mgr_game, Epoch now) {
    const BuildEffects* hut = hutEffects(mgr_game);
    const Epoch since = mgr_game.getInt(SINCE);
    if (!hut || since <= 0) return std::nullopt;
    // Floored, so that a clock set back before the absence owes nothing.
    const auto minutes = static_cast<Epoch>(std::floor(static_cast<double>(now - since) / EARNING_MINUTE));
    if (minutes <= SHORTEST_EARNING_ABSENCE) return std::nullopt;
    return OfflineEarnings{.mushrooms = earned(*hut, "mushrooms", minutes),
                           .coins = earned(*hut, "coins", minutes),
                           .gems = earned(*hut, "gems", minutes)};
}

void OfflineEarnings::pay(GameManager& mgr_game) const {
    const auto batch = mgr_game.batch();
    mgr_game.set(SINCE, 0);
    const Amount stored = mgr_game.getInt("mushroom");
    // A store that is over its limit already keeps what it has.
    const Amount filled = std::min(mgr_game.getInt("mushroom_max"), addAmounts(stored, mushrooms));
    mgr_game.set("mushroom", std::max(stored, filled));
    mgr_game.add("coin", coins);
    mgr_game.add("gem", gems);
    mgr_game.sum("mushroom_total", mushrooms);
    mgr_game.sum("coin_total", coins);
    mgr_game.sum("gem_total", gems);
}

}  // namespace velmora
