/*
 * Turns the rows of the hero's JSON files into typed definitions. Each table is built from a path
 * and a reader that maps one row, and the hero's items share the reader in `rows`.
 */
#include "game/hero_tables.h"

#include "game/row_readers.h"

namespace velmora {

namespace {

HeroLevel readHeroLevel(int /*level*/, const Json& row) {
    return {json::number(row, "hp"), json::number(row, "str"), json::number(row, "agi"),
            json::number(row, "int")};
}

// A speed below 1 is raised to 1, so a bullet always moves forward.
BulletDefinition readBullet(const std::string& /*id*/, const Json& row) {
    return {.attack_speed = json::number(row, "attack_speed"),
            .style = json::text(row, "style"),
            .buff = json::text(row, "buff"),
            .ani = json::text(row, "ani"),
            .speed = std::max(1.0, json::number(row, "speed")),
            .range = json::number(row, "range")};
}

// The row gives the duration in seconds; multiplying by `1s` carries the unit into `Millis`.
BuffDefinition readBuff(const std::string& /*id*/, const Json& row) {
    return {json::text(row, "style"), json::number(row, "amount"), json::number(row, "duration") * 1s};
}

// Only the first product is kept, and a recipe without one is refused by throwing.
RecipeDefinition readRecipe(const std::string& /*id*/, const Json& row) {
    const AmountList product = rows::amounts(row, "product");
    if (product.empty()) throw std::invalid_argument("has no product");
    return {json::text(row, "style"), rows::pipe(row, "materials").texts(), product.front()};
}

}  // namespace

HeroTables::HeroTables(Core& core)
    : dataModelData(core, "dat/data_model.jsn", readHeroLevel),
      bulletData(core, "dat/bullet.jsn", readBullet),
      buffData(core, "dat/buff.jsn", readBuff),
      recipeData(core, "dat/recipe.jsn", readRecipe),
      heroItemsData(core, "dat/hero_items.jsn", rows::readItem) {}

}  // namespace velmora
