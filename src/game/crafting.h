#pragma once

#include "game/hero_tables.h"
#include "game/hooks.h"
#include "game/item_record.h"
#include "game/properties.h"

namespace velmora {

/// Turns items into other items. The caller takes the materials from the bag and puts the result in.
class Crafting {
public:
    Crafting(const Table<ItemDefinition>& itemsData, const HeroTables& heroTables, Properties& properties,
             Random& random, const GameHooks& hooks)
        : itemsData(itemsData),
          heroTables(heroTables),
          properties(properties),
          random(random),
          hooks(hooks) {}

    ItemRecord melt(const IdList& itemIds) const;
    /// The product of the recipe of that style with just these materials, or else rubbish.
    /// A recipe met for the first time is noted and announced.
    ItemRecord craft(std::string_view style, const IdList& itemIds);
    /// In the order in which they were found.
    IdList foundRecipes() const;

private:
    void discover(const std::string& recipeId);
    ItemRecord productOf(const RecipeDefinition& recipe);
    int drawQuality();

    const Table<ItemDefinition>& itemsData;
    const HeroTables& heroTables;
    Properties& properties;
    Random& random;
    const GameHooks& hooks;
};

}  // namespace velmora
