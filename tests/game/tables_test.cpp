/*
 * Checks how the game's data files become typed rows, and what happens to files that are absent or
 * faulty. Fixtures put a chosen text in the place of a data file before the game is built. A fault
 * in one of the required tables stops construction with an error naming the file and the fault,
 * whereas an optional table just ends up without rows.
 */
#include <gmock/gmock.h>

#include "core/enc.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TablesTest, AnUnusableTableIsNamedWithItsFault) {
    // Rows of a list are counted from 1, so the 7 is row 2. Match texts are checked at loading
    // already: match_game_2 asks for two categories but lists only s1.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"dat/items.jsn", R"({"a": {)", "is not JSON"},
        {"dat/skill.jsn", "[]", "not a map"},
        {"dat/npc.jsn", "{}", "not a list"},
        {"dat/dailybonus.jsn", "[{}, 7]", R"(row "2" is not a record)"},
        {"dat/map_cell.jsn", R"({"grass": {}})", R"(row "grass" has no number)"},
        {"dat/water.jsn", "[]", "no rows"},
        {"dat/base_properties.jsn", R"({"coin": {"type": "number"}})", "has no key"},
        {"dat/achievement.jsn", R"({"a": {"max": 0}})", "has no target"},
        {"dat/production.jsn", R"({"p": {"match_game_2": "w:7|h:7|categories:2|s1:a"}})", "match_game_2"},
        {"dat/arena.jsn", R"([{"match_options": "w:1e9|h:7|categories:1|s1:a"}])", "match_options"},
    };
    for (const auto& [file, text, fault] : cases) {
        const Fixtures fixtures{{file, text}};
        EXPECT_THAT([&] { TestGame rig(fixtures); },
                    ThrowsMessage<TableError>(AllOf(HasSubstr("res/" + file), HasSubstr(fault))));
    }
}

TEST(TablesTest, PipeTextsBecomeTypedFields) {
    const TestGame rig(
        {{"dat/map_building.jsn", R"({"mill_2": {
        "build_cost": "gem:3|duration:45", "upgrade_items": "b:2|a:1", "production": "flour|halt",
        "state_4_mapcell": "layer1:7|statelayer:bar.tui|offy:-4|progress:true"}})"},
         {"dat/production.jsn", enc::toStored(R"({"flour": {
        "material": "", "product": "style:coin|amount:9|icon:c", "item_filter": "level:2"}})")},
         {"dat/audio.jsn", R"({"tip": {"type": "sfx", "v1_fn": "a", "v2_fn": "b", "v3_fn": ""}})"}});
    const Tables& tables = rig.mgr_game.tables;

    const BuildingDefinition& mill = tables.buildingData.at("mill_2");
    // The id mill_2 is split into a family and a level, which is how later levels are tied to the
    // same building.
    EXPECT_EQ(std::tie(mill.base, mill.level), std::tuple("mill", 2));
    EXPECT_EQ(std::tie(mill.build_cost.coin, mill.build_cost.gem, mill.build_cost.duration),
              std::tuple(std::nullopt, 3, 45));
    EXPECT_EQ(mill.upgrade_items, (AmountList{{"b", 2}, {"a", 1}}));
    const StateMapCell& working = mill.mapcell(MAPCELLSTATE_PRODUCING);
    EXPECT_EQ(std::tie(working.layer1, working.statelayer, working.offy, working.progress),
              std::tuple(7, "bar.tui", -4, true));
    // The look without a state is separate from that of state 4, so the offset of -4 must not show
    // up in it.
    EXPECT_EQ(mill.mapcell().offy, std::nullopt);

    const ProductionDefinition* flour = tables.productionOf("mill_2", 1);
    ASSERT_TRUE(flour);
    EXPECT_FALSE(flour->material);
    EXPECT_EQ(flour->product.value().amount, 9);
    EXPECT_EQ(flour->item_filter_level, 2);
    // Positions count from 1: 0 and 3 lie outside the list, and 2 is halt, which has no row in the
    // production table.
    for (const int position : {0, 2, 3}) {
        EXPECT_FALSE(tables.productionOf("mill_2", position)) << position;
    }
    // The empty v3_fn is not taken; the name comes from v2_fn.
    EXPECT_EQ(tables.audioData.at("tip").file, "b");
}

TEST(TablesTest, AWaterLevelOutsideTheTableCountsAsTheNearest) {
    const TestGame rig(Fixtures{{"dat/water.jsn", R"([{"sec": 1}, {"sec": 2}, {"sec": 3}])"}});
    // Levels count from 1, so with three rows -5 becomes 1 and the largest amount becomes 3.
    const auto seconds = [&](Amount level) { return rig.mgr_game.tables.waterLevel(level).sec; };
    EXPECT_THAT((std::array{seconds(-5), seconds(2), seconds(MAX_AMOUNT)}), ElementsAre(1, 2, 3));
}

TEST(TablesTest, AnOptionalTableThatIsAbsentOrDamagedHasNoRows) {
    TestGame rig(Fixtures{{"dat/recipe.jsn", R"({"soup": {"product": ""}})"}});
    // The removal and the switch for error output must come before the first access to heroTables,
    // or they would come too late for it. A damaged file is reported, an absent one is not.
    std::filesystem::remove(rig.directories().resource / "res/dat/bullet.jsn");
    rig.core.cfg.errorprint = true;
    EXPECT_EQ(rig.mgr_game.heroTables.bulletData->size(), 0);
    EXPECT_EQ(rig.mgr_game.heroTables.recipeData->size(), 0);
    EXPECT_THAT(rig.console.str(), AllOf(HasSubstr("dat/recipe.jsn"), testing::Not(HasSubstr("bullet"))));
}

}  // namespace
}  // namespace velmora
