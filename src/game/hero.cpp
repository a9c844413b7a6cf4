/*
 * Builds the hero's statistics in layers: stored values and the level's row, then buffs, then worn
 * equipment, then the shares that one statistic gives another. The weapon figures come after these
 * because they need the finished damage values. Rounding comes last, so that no sum is made from
 * numbers already cut. Nothing is cached: a call reads the properties, buffs and equipment afresh.
 */
#include "game/hero.h"

#include <cmath>

#include "core/cst.h"

namespace velmora {

namespace {

constexpr double BOOST_PER_QUALITY = 0.2;
constexpr double BASE_SOUL_RATE = 20;
/// Without it 3.6 could come out as 3.5.
constexpr double ROUNDING_SLACK = 1e-9;

constexpr std::array EQUIPMENT_SLOTS{"body",  "gloves",   "head",  "neck",  "ring",  "shield",
                                     "shoes", "shoulder", "melee", "magic", "ranged"};
constexpr std::array WEAPON_SLOTS{"melee", "ranged", "magic"};

/// One statistic's share in another.
struct Contribution {
    const char* to;
    const char* from;
    double weight;
};

// No name on the left also stands on the right as a source, so the order of the rows does not
// matter. With 10 "str", "dmg_melee" gains 12.
constexpr std::array<Contribution, 9> CONTRIBUTIONS{{{"dmg_melee", "str", 1.2},
                                                     {"dmg_ranged", "agi", 1.1},
                                                     {"dmg_magic", "int", 2},
                                                     {"soul_rate", "luck", 1},
                                                     {"rare_rate", "luck", 1},
                                                     {"critical", "luck", 0.2},
                                                     {"critical", "agi", 0.75},
                                                     {"dodge", "luck", 0.3},
                                                     {"dodge", "agi", 0.5}}};

// Cuts downwards instead of rounding to the nearest: 3.67 gives 3.6, and -0.25 gives -0.3.
double cutToOneDecimal(double value) {
    return std::floor(value * 10 + ROUNDING_SLACK) / 10;
}

}  // namespace

// Changes the table in place, and only the numeric properties named in the style list. The gain is
// rounded to a whole number: 7 at quality 3 gains 2.8, rounded to 3, and becomes 10. A small value
// may gain nothing: 2 at quality 2 gains 0.4, rounded to 0. Quality 1 leaves values as they are.
void qualifyItem(PipeTable& itemProperties, int quality) {
    for (const auto& [name, style] : cst::ITEM_DETAIL_DESC_STYLE) {
        if (!itemProperties[name].isNumber()) continue;
        const double value = itemProperties[name].toNumber();
        itemProperties.set(name, value + std::floor(value * (quality - 1.0) * BOOST_PER_QUALITY + 0.5));
    }
}

Hero::Statistics Hero::getProperties() const {
    Statistics statistics = baseStatistics();
    for (const BuffRecord& buff : buffs.getBuffList()) {
        if (!buff.style.empty()) statistics[buff.style] += buff.amount;
    }
    addEquipment(statistics);
    // This must follow the buffs and equipment, so that the strength or luck they bring also
    // counts towards damage and the rates.
    for (const auto& [to, from, weight] : CONTRIBUTIONS) {
        statistics[to] += statistics[from] * weight;
    }
    for (const std::string weapon : WEAPON_SLOTS) {
        const double speed = attackSpeed(weapon);
        statistics["attack_speed_" + weapon] = speed;
        statistics["dps_" + weapon] = speed * statistics["dmg_" + weapon];
    }
    for (auto& [name, value] : statistics) {
        value = cutToOneDecimal(value);
    }
    // Set after the rounding loop, so the stored value is not cut itself, but it is capped by the
    // `hp` that was.
    statistics["dungeon_hp"] = std::min(statistics["hp"], toBoundedNumber(properties.get("dungeon_hp")));
    return statistics;
}

Hero::Statistics Hero::baseStatistics() const {
    Statistics statistics{{"soul_rate", BASE_SOUL_RATE}, {"defence", 0}};
    for (const char* name :
         {"level", "hp", "str", "agi", "int", "recover", "luck", "move_speed", "usage_cooldown"}) {
        statistics[name] = toBoundedNumber(properties.get(name));
    }
    // A level without a row adds nothing, and the stored values stand alone.
    if (const HeroLevel* level = heroTables.dataModelData->find(toInt(statistics["level"]))) {
        statistics["hp"] += level->hp;
        statistics["str"] += level->str;
        statistics["agi"] += level->agi;
        statistics["int"] += level->intellect;
    }
    return statistics;
}

void Hero::addEquipment(Statistics& statistics) const {
    for (const char* slot : EQUIPMENT_SLOTS) {
        const auto worn = equipment.getEquipedItem(slot);
        const ItemDefinition* item = worn ? tables.itemsData.find(worn->itemId) : nullptr;
        if (!item) continue;
        // A copy, because the definition is shared by every item of this kind and the boost
        // depends on the quality of this one.
        PipeTable boosted = item->properties;
        qualifyItem(boosted, worn->quality);
        for (const auto& [name, value] : boosted) {
            if (value.isNumber()) statistics[name.text()] += value.toNumber();
        }
    }
}

// Unarmed melee falls back on `BARE_HANDS`, as does a worn melee item without a definition. An id
// that has no bullet gives speed 0, and so a dps of 0. The view points into the item table rather
// than into `worn`, which is gone by the time of the lookup.
double Hero::attackSpeed(const std::string& weaponSlot) const {
    std::string_view bulletId = weaponSlot == "melee" ? BARE_HANDS : "";
    if (const auto worn = equipment.getEquipedItem(weaponSlot)) {
        if (const ItemDefinition* weapon = tables.itemsData.find(worn->itemId)) bulletId = weapon->bullet;
    }
    const BulletDefinition* bullet = heroTables.bulletData->find(bulletId);
    return bullet ? bullet->attack_speed : 0;
}

}  // namespace velmora
