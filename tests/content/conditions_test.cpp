// What the rules take for granted about the tables.

#include <nlohmann/json.hpp>

#include "content_fixture.h"
#include "core/cst.h"

namespace velmora {
namespace {

using testing::AnyOf;
using testing::MatchesRegex;

using ConditionsTest = ContentTest;

// The expected id is built from the land's own base name string and level 1, so a land added to
// MAP_LIST needs both that string and a building on "5_5".
TEST_F(ConditionsTest, EachLandStartsWithItsBaseOnCellFiveFive) {
    for (const std::string& land : cst::MAP_LIST) {
        EXPECT_EQ(mgr_game.buildings.getMapSettings(land)["5_5"].buildId,
                  BuildId::join(mgr_game.getString(land + "_base_name"), 1));
    }
}

// Wild mushrooms are exempt from both rules, the shape of the id and the link to the next level.
TEST_F(ConditionsTest, BuildingIdsAreABaseAndALevelAndUpgradesGoUpByOne) {
    for (const auto& [id, building] : tables.buildingData) {
        if (isWildMushroom(id)) continue;
        // The pattern must match the whole id: lower-case letters, one underscore and a level that
        // neither is zero nor starts with one, as in "goblinhut_3".
        EXPECT_THAT(id, MatchesRegex("[a-z]+_[1-9][0-9]*"));
        const std::string next = BuildId::join(building.base, building.level + 1);
        // The link is checked both ways. A level 2 building must name level 3 of its base when the
        // table has that row, and must name nothing when it does not, so levels can be neither
        // skipped nor left unlinked.
        EXPECT_EQ(building.upgraded_building, tables.buildingData.contains(next) ? next : "") << id;
    }
}

// The whole id must match, so one with a space, a comma, a colon or a capital letter fails.
// Mushrooms have a stricter shape of letters and two numbers, such as "abc_1_2".
TEST_F(ConditionsTest, IdsSurviveInStoredTexts) {
    constexpr auto NAME = "[a-z][a-z0-9_]*";
    for (const auto& [id, item] : tables.itemsData) {
        EXPECT_THAT(id, MatchesRegex(item.isMushroom() ? "[a-z]+_[0-9]+_[0-9]+" : NAME));
    }
    for (const auto& [id, achievement] : tables.achievementData) {
        EXPECT_THAT(id, MatchesRegex(NAME));
    }
}

TEST_F(ConditionsTest, PropertiesHaveKeysOfTheirOwnAndPurchasesReachTheGems) {
    // The set starts with three keys that no property may take. An insertion then fails both for a
    // property that uses one of them, such as "lang", and for one that repeats the key of an
    // earlier property.
    std::set<std::string> keys{"key", "sync_ver", "lang"};
    for (const auto& [name, property] : tables.basePropertiesData) {
        EXPECT_TRUE(keys.insert(property.key).second) << name;
        EXPECT_NE(property.type, GameProperty::Type::Other) << name;
    }
    // A property's name and its key are separate values, but for the gems the two must be the
    // same.
    EXPECT_EQ(tables.basePropertiesData.at("gem").key, "gem");
}

TEST_F(ConditionsTest, EveryItemHasANumericLevel) {
    // This reads the raw rows, because the rule is about the type in the JSON: a level written as
    // the text "3" fails here.
    forEachRow(core.mgr_res, "dat/items.jsn", TableForm::Map, [](const std::string& id, const Json& row) {
        EXPECT_TRUE(json::field(row, "level").is_number()) << id;
    });
}

TEST_F(ConditionsTest, EveryMushroomMakesAWholeSporeling) {
    for (const auto& [id, item] : tables.itemsData) {
        if (!item.isMushroom()) continue;
        SCOPED_TRACE(id);
        EXPECT_GT(item.properties["hp"].toNumber(), 0);
        EXPECT_FALSE(item.skill.empty());
        // Nothing but stats may stand among a mushroom's properties, and each must hold a number,
        // so a misspelt stat name fails instead of going unnoticed.
        for (const auto& [name, value] : item.properties) {
            EXPECT_TRUE(statNamed(name.text()) && value.isNumber()) << name;
        }
        // All seven parts are required, even for a mushroom that differs from another in only one
        // of them.
        for (const char* part : {"head", "body", "arm", "shoulder", "leg", "cape", "hat"}) {
            EXPECT_TRUE(item.model.contains(part)) << part;
        }
    }
}

TEST_F(ConditionsTest, SkillsAreChargedByTilesButForWither) {
    for (const auto& [id, skill] : tables.skillData) {
        // The optional is tested before it is read. A match item that belongs to no tile category
        // counts as having no tile.
        const bool hasTile = skill.match_item && categoryOfStat(*skill.match_item);
        // The comparison works in both directions: wither must have no tile, and every other skill
        // must have one.
        EXPECT_EQ(hasTile, id != SkillDefinition::WITHER) << id;
        EXPECT_TRUE(skill.extra) << id;
        EXPECT_NE(skill.effect, SkillDefinition::Effect::None) << id;
    }
}

TEST_F(ConditionsTest, BoardsHaveDistinctTilesAndBlockedCellsOnTheGrid) {
    for (const Board& board : allBoards()) {
        SCOPED_TRACE(board.owner);
        const IdList categories = allCategories(board);
        EXPECT_THAT(categories, testing::Each(MatchesRegex("g[1-8]")));
        // A set drops repeats, so its size falls short when a category occurs twice on one board:
        // g1, g2, g1 gives 2 against 3. This also catches a category shared by two lists of
        // alternatives.
        EXPECT_EQ(std::set(categories.begin(), categories.end()).size(), categories.size());

        const MatchRec match = mgr_game.getMatchRec(board.text).value();
        if (match.extramatch) {
            // Joining the three fields checks them in one comparison, including their order.
            EXPECT_EQ(match.b1 + match.b2 + match.b3, "b1b2b3");
        }
        for (const CellPos& cell : match.block) {
            // Cells count from 1, not 0. On a board 7 wide, x may be 1 to 7, and both 0 and 8 are
            // off the grid.
            EXPECT_TRUE(cell.x >= 1 && cell.x <= match.w && cell.y >= 1 && cell.y <= match.h)
                << cellKey(cell);
        }
    }
}

TEST_F(ConditionsTest, ThePoolsBoardsCollectAndAllOthersHaveAGoalAndAGift) {
    for (const auto& [id, building] : tables.buildingData) {
        if (building.match_game.empty()) continue;
        // This flag decides which half of each rule below applies, so a production of the pool and
        // one of another building can't pass by the same data.
        const bool isPool = building.base == "spawningpool";
        for (const std::string& productionId : building.production) {
            SCOPED_TRACE(productionId);
            const ProductionDefinition& production = tables.productionData.at(productionId);
            EXPECT_EQ(production.match_game.size(), 3);
            // The pool's productions need a level filter for items, while the others need a match
            // reward.
            EXPECT_TRUE(isPool ? production.item_filter_level.has_value() : !production.match_reward.empty());
            for (const std::string& text : production.match_game) {
                const MatchRec match = mgr_game.getMatchRec(text).value();
                // Collect mode and a first requirement exclude each other: the pool's boards have
                // the mode and no requirement, the others the requirement and no mode. Both kinds
                // need a positive number of rounds.
                EXPECT_EQ(match.collectmode, isPool);
                EXPECT_EQ(match.req_s1.has_value(), !isPool);
                EXPECT_GT(match.rounds, 0);
            }
        }
    }
}

// Collecting from a building would put anything else, rare mushrooms too, into the bag as an unknown item.
TEST_F(ConditionsTest, OnlyWildMushroomsYieldOtherProperties) {
    for (const auto& [id, building] : tables.buildingData) {
        for (const std::string& productionId : building.production) {
            SCOPED_TRACE(productionId);
            const auto& product = tables.productionData.at(productionId).product;
            if (isWildMushroom(id)) {
                // A wild mushroom must have a product, so value() comes first and the arrows after
                // it read a product that is there. The amount starts at 1 or more, and its range
                // must not be reversed.
                EXPECT_TRUE(product.value().min >= 1 && product->min <= product->max);
                // What a wild mushroom yields needs a limit of its own: the style "mushroom" calls
                // for the property "mushroom_max".
                expectRow(tables.basePropertiesData, product->style + "_max");
            } else if (product && !tables.itemsData.contains(product->style)) {
                // A building may have no product at all. One that is not an item must be one of
                // these three.
                EXPECT_THAT(product->style, AnyOf("mushroom", "coin", "gem"));
            }
        }
    }
}

TEST_F(ConditionsTest, TheGoblinGoesOnAtStepThirteen) {
    constexpr int AFTER_A_TRADE = 13;
    constexpr std::size_t ITEMS_FOR_A_TRADE = 6;
    EXPECT_EQ(tables.npcData.at(AFTER_A_TRADE).npc, "goblin");
    for (const auto& [number, step] : tables.npcData) {
        if (step.npc != "goblin" || !step.quest) continue;
        // Only the goblin's steps with a quest are held to this. If step 13 had a quest itself, it
        // would have to lead back to itself.
        EXPECT_EQ(step.next_step, AFTER_A_TRADE);
        EXPECT_GE(step.quest->request.size(), ITEMS_FOR_A_TRADE);
    }
}

TEST_F(ConditionsTest, NoChainOfSkippedStepsLeadsBackToItself) {
    for (const auto& [number, first] : tables.npcData) {
        std::set<int> passed;
        // The walk goes on while steps have conditions and ends at the first step without any. A
        // new set is used for each starting step, since chains from different starts may well
        // share steps.
        for (const NpcStep* step = &first; !step->conditions.empty();
             step = &tables.npcData.at(step->next_step)) {
            // This has to be an ASSERT, which leaves the test at the first repeat. With an EXPECT,
            // a loop such as 4 to 5 and back to 4 would be walked forever.
            ASSERT_TRUE(passed.insert(step->id).second) << "from step " << number;
        }
    }
}

TEST_F(ConditionsTest, ARivalsLevelIsItsNumberWithinItsMedal) {
    std::map<int, int> rivalsSoFar;
    for (const auto& [number, rival] : tables.arenaData) {
        SCOPED_TRACE(number);
        // A medal's count starts at 0 and is raised before the comparison, so its first rival must
        // have level 1, the next level 2 and so on without gaps.
        EXPECT_EQ(rival.level, ++rivalsSoFar[rival.medal]);
        // The line above has already entered this rival's medal, so the map's size is the number
        // of medals met so far. Medals 1, 1, 2, 2 pass; going from 1 to 3 fails, and so does a
        // return to 1 after 2.
        EXPECT_EQ(rival.medal, rivalsSoFar.size()) << "medals come in order";
        EXPECT_EQ(rival.mushrooms.size(), 3);
        EXPECT_GT(rival.stats[Stat::Hp], 0);
    }
}

TEST_F(ConditionsTest, DailyRewardsComeInWholeWeeksOfKnownStyles) {
    // With 14 days the remainder is 0, while 15 would leave a week of one day.
    EXPECT_EQ(tables.dailyBonusData.size() % 7, 0);
    for (const auto& [day, gift] : tables.dailyBonusData) {
        EXPECT_NE(gift.style, DailyBonusReward::Style::Other) << day;
        EXPECT_GT(gift.amount, 0) << day;
    }
}

TEST_F(ConditionsTest, EveryGoblinHutHasItsSixEarnings) {
    for (const auto& [id, building] : tables.buildingData) {
        // The rule holds for every level of the hut, so a new level needs all six as well.
        if (building.base != "goblinhut") continue;
        for (const char* earning : {"mushrooms", "coins", "gems", "mushroomsmax", "coinsmax", "gemsmax"}) {
            EXPECT_TRUE(building.build_effect.find(earning)) << id << ' ' << earning;
        }
    }
}

}  // namespace
}  // namespace velmora
