// The equipment, dishes and recipes, which the game reads only when it meets them.

#include <nlohmann/json.hpp>

#include "content_fixture.h"
#include "widgets/item_sprite.h"

namespace velmora {
namespace {

using HeroItemsTest = ContentTest;

// The seven tables are joined as raw JSON text, so an item's id is searched for wherever it might
// stand, be it a key, a reward or a condition.
TEST_F(HeroItemsTest, EachHasItsPictureAndWordsAndIsNoRewardOfTheMainGame) {
    std::string mainGame;
    for (const char* table :
         {"items", "production", "map_building", "achievement", "dailybonus", "npc", "usditems"}) {
        mainGame += core.mgr_res.readObjfromFile(fmt::format("dat/{}.jsn", table)).value().dump();
    }
    const ItemSheet sheet(core);
    ASSERT_TRUE(tables.itemsData.contains("lantern"));
    for (const auto& [id, item] : *mgr_game.heroTables.heroItemsData) {
        EXPECT_TRUE(sheet.contains(item.icon)) << id;
        for (const std::string& key :
             {"item." + id + ".name", "item." + id + ".desc", "style." + item.style}) {
            EXPECT_TRUE(core.mgr_lang.stringExists(key)) << key;
        }
        // Equipment and only equipment has a property named "e_" and its style, so a new style of
        // equipment needs that property too.
        EXPECT_EQ(item.isEquipment(), mgr_game.properties.isDeclared("e_" + item.style)) << id;
        // This is a plain text search: an id that is merely part of a longer word there, as "ring"
        // is of "string", fails too.
        EXPECT_EQ(mainGame.find(id), std::string::npos) << id;
    }
}

TEST_F(HeroItemsTest, EveryRecipeCanBeCooked) {
    // Without this, an empty table would pass, as the loop would have nothing to check.
    ASSERT_GT(mgr_game.heroTables.recipeData->size(), 0);
    for (const auto& [id, recipe] : *mgr_game.heroTables.recipeData) {
        expectRow(tables.itemsData, recipe.product.id);
        for (const std::string& material : recipe.materials) {
            EXPECT_TRUE(tables.itemsData.at(material).for_cook) << id << ' ' << material;
        }
    }
}

}  // namespace
}  // namespace velmora
