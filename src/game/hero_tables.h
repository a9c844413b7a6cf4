#pragma once

#include "game/definitions.h"
#include "game/optional_table.h"

namespace velmora {

/// What one level adds to the hero's base values.
struct HeroLevel {
    double hp = 0;
    double str = 0;
    double agi = 0;
    double intellect = 0;
};

/// What a weapon or a skill strikes with.
struct BulletDefinition {
    double attack_speed = 0;  ///< Attacks a second.
    std::string style;
    std::string buff;  ///< Empty is none.
    std::string ani;   ///< Of the bullets' sprite data.
    double speed = 1;  ///< Units a second.
    double range = 0;
};

/// A lasting effect of a bullet.
struct BuffDefinition {
    std::string style;  ///< In a battle, "slow" takes `amount` percent off its victim's pace.
    double amount = 0;
    Millis duration{};
};

/// The materials that make an item.
struct RecipeDefinition {
    std::string style;
    IdList materials;
    NamedAmount product;
};

/// The tables of the hero's rules, which the game of lands and boards does not need.
struct HeroTables {
    explicit HeroTables(Core& core);

    OptionalTable<HeroLevel, int> dataModelData;  ///< "dat/data_model.jsn", by level.
    OptionalTable<BulletDefinition> bulletData;   ///< "dat/bullet.jsn".
    OptionalTable<BuffDefinition> buffData;       ///< "dat/buff.jsn".
    OptionalTable<RecipeDefinition> recipeData;   ///< "dat/recipe.jsn".
    /// "dat/hero_items.jsn": equipment and dishes. The item table looks here for an id that it lacks.
    OptionalTable<ItemDefinition> heroItemsData;
};

}  // namespace velmora
