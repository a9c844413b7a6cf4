#pragma once

#include "game/buffs.h"
#include "game/equipment.h"
#include "game/hero_tables.h"

namespace velmora {

/// Raises the stats among an item's properties by a fifth for each quality above the first.
void qualifyItem(PipeTable& itemProperties, int quality = 1);

/// Works out the hero's statistics from level, buffs and equipment.
class Hero {
public:
    /// The bullet that the hero strikes with when no melee weapon is worn.
    static constexpr std::string_view BARE_HANDS = "box";

    /// By name, since buffs and equipment may bring any.
    using Statistics = std::map<std::string, double, std::less<>>;

    Hero(const Tables& tables, const HeroTables& heroTables, const Properties& properties, const Buffs& buffs,
         const Equipment& equipment)
        : tables(tables),
          heroTables(heroTables),
          properties(properties),
          buffs(buffs),
          equipment(equipment) {}

    Statistics getProperties() const;

private:
    Statistics baseStatistics() const;
    void addEquipment(Statistics& statistics) const;
    double attackSpeed(const std::string& weaponSlot) const;

    const Tables& tables;
    const HeroTables& heroTables;
    const Properties& properties;
    const Buffs& buffs;
    const Equipment& equipment;
};

}  // namespace velmora
