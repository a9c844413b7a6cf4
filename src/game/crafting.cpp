/*
 * Melting and crafting both start from a plain record of quality 1 and overwrite parts of it.
 * Crafting looks for a recipe by style and materials, notes its id in the found list kept in the
 * properties, then builds the product. Without a match it returns rubbish and notes nothing.
 */
#include "game/crafting.h"

#include "core/tinyutils_lists.h"

namespace velmora {

namespace {

constexpr std::string_view FOUND_RECIPES = "recipes";
constexpr std::array STYLES_WITH_DEBRIS{"melee", "ranged", "magic", "shield"};

/// A quality, and its chance in percent once the better ones have failed.
struct QualityRoll {
    int quality;
    int chance;
};

// Tried from the best down, so order matters: quality 5 has 5%, quality 4 has 15% of the remaining
// 95%, or 14.25%. About a third of draws fail all four and stay at 1.
constexpr std::array<QualityRoll, 4> QUALITY_ROLLS{{{5, 5}, {4, 15}, {3, 25}, {2, 45}}};

ItemRecord plainItem(std::string itemId, Amount amount = 1) {
    return {.itemId = std::move(itemId), .amount = amount, .quality = 1};
}

}  // namespace

ItemRecord Crafting::melt(const IdList& itemIds) const {
    ItemRecord result = plainItem("ash");
    // The last item with a listed style decides the debris; unknown ids are passed over.
    for (const std::string& id : itemIds) {
        const ItemDefinition* item = itemsData.find(id);
        if (item && tinyutils::isInTable(STYLES_WITH_DEBRIS, item->style))
            result.itemId = item->style + "_debris";
    }
    return result;
}

ItemRecord Crafting::craft(std::string_view style, const IdList& itemIds) {
    for (const auto& [id, recipe] : *heroTables.recipeData) {
        // Order is ignored but counts matter: a, a, b matches b, a, a but not a, b.
        if (recipe.style != style || !std::ranges::is_permutation(recipe.materials, itemIds)) continue;
        discover(id);
        return productOf(recipe);
    }
    return plainItem(style == "cook" ? "crap_food" : "ash");
}

IdList Crafting::foundRecipes() const {
    return properties.getTable(FOUND_RECIPES).texts();
}

void Crafting::discover(const std::string& recipeId) {
    PipeTable found = properties.getTable(FOUND_RECIPES);
    if (tinyutils::isInTable(found.texts(), recipeId)) return;
    found.append(recipeId);
    properties.setTable(FOUND_RECIPES, found);
    hooks.showtip("tip.new_recipe_found");
}

ItemRecord Crafting::productOf(const RecipeDefinition& recipe) {
    ItemRecord product = plainItem(recipe.product.id, recipe.product.amount);
    const ItemDefinition* item = itemsData.find(product.itemId);
    if (item && item->isEquipment()) {
        product.durability = item->durability;
        product.quality = drawQuality();
    }
    return product;
}

int Crafting::drawQuality() {
    for (const auto& [quality, chance] : QUALITY_ROLLS) {
        if (random.between(1, 100) <= chance) return quality;
    }
    return 1;
}

}  // namespace velmora
