// There is enough of everything for each rule to be met in play, and all of it can be had.

#include "content_fixture.h"
#include "core/cst.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::Ge;
using testing::Pair;
using testing::SizeIs;

using Ids = std::set<std::string>;

// Checks the shipped tables against minimum amounts and against each other. Two helpers collect
// what the game can hand out and what it can build; the last two tests hold these sets against the
// item and building tables, so that a row nobody can reach is noticed. The amounts are mostly
// lower bounds, which lets content grow without a change here.
class AmountsTest : public ContentTest {
protected:
    // Gathers three sources: the products of productions, the rewards of their matches and the
    // responses of quests. An item that can be had only in some other way would fail the test that
    // uses this set, until its source is added here.
    Ids itemsGivenOut() const {
        Ids given;
        for (const auto& [id, production] : tables.productionData) {
            if (production.product) given.insert(production.product->style);
            given.insert(production.match_reward.begin(), production.match_reward.end());
        }
        for (const auto& [number, step] : tables.npcData) {
            if (step.quest) given.insert(step.quest->response.begin(), step.quest->response.end());
        }
        return given;
    }

    // A kind counts as built when it is the base of a land in MAP_LIST or stands in the task list
    // of some building. "wildmushroom" is put in by hand, so it passes without either.
    Ids kindsBuilt() const {
        Ids kinds{"wildmushroom"};
        for (const std::string& land : cst::MAP_LIST) {
            kinds.insert(mgr_game.getString(land + "_base_name"));
        }
        for (const auto& [id, building] : tables.buildingData) {
            std::ranges::transform(building.task, std::inserter(kinds, kinds.end()), &NamedAmount::id);
        }
        return kinds;
    }
};

TEST_F(AmountsTest, OfBuildings) {
    // The number is the highest level that must exist, and the loop asks for all those below it
    // too: "lorry" with 5 needs five rows, and the whole list needs 48.
    const AmountList topLevels{{"magicwood", 8},    {"elderwood", 5},  {"lorry", 5},        {"breed", 5},
                               {"sporemachine", 4}, {"automat", 4},    {"spawningpool", 4}, {"museum", 4},
                               {"goblinhut", 4},    {"storehouse", 1}, {"windmill", 1},     {"beehive", 1},
                               {"boat", 1},         {"lib", 1}};
    for (const auto& [base, top] : topLevels) {
        for (int level = 1; level <= top; ++level) {
            expectRow(tables.buildingData, BuildId::join(base, level));
        }
    }
}

TEST_F(AmountsTest, OfMushrooms) {
    // A multiset keeps equal levels, so one collection answers both questions: at least 24
    // mushrooms in all, and at least one on each level from 1 to 4.
    std::multiset<int> levels;
    for (const auto& [id, item] : tables.itemsData) {
        if (item.isMushroom()) levels.insert(item.level);
    }
    EXPECT_THAT(levels, SizeIs(Ge(24)));
    EXPECT_THAT(levels, testing::IsSupersetOf({1, 2, 3, 4}));
}

TEST_F(AmountsTest, OfSkills) {
    std::set<SkillDefinition::Effect> effects;
    Ids defences;
    for (const auto& [id, skill] : tables.skillData) {
        effects.insert(skill.effect);
        if (skill.effect == SkillDefinition::Effect::Damage) defences.insert(skill.style);
    }
    EXPECT_GE(tables.skillData.size(), 13);
    // Exactly four effects, unlike the lower bounds around it: a new kind of effect has to be
    // entered here.
    EXPECT_THAT(effects, SizeIs(4));
    // The empty style counts as one of the three or more, and only skills that do damage are
    // looked at.
    EXPECT_THAT(defences, testing::AllOf(SizeIs(Ge(3)), Contains(""), Contains("order")));
}

TEST_F(AmountsTest, OfRivalsDaysAndWaterLevels) {
    std::map<int, int> rivalsByMedal;
    for (const auto& [number, rival] : tables.arenaData) {
        ++rivalsByMedal[rival.medal];
    }
    // At least four medals with eight rivals or more each, so 32 rivals at the least. A medal
    // without any rival has no entry in the map and is noticed only through the number of medals.
    EXPECT_THAT(rivalsByMedal, testing::AllOf(SizeIs(Ge(4)), testing::Each(Pair(testing::_, Ge(8)))));
    EXPECT_GE(tables.dailyBonusData.size(), 28);
    EXPECT_GE(tables.waterData.size(), 10);
}

TEST_F(AmountsTest, AnAchievementWatchesEveryStatistic) {
    EXPECT_GE(tables.achievementData.size(), 30);
    Ids watched;
    for (const auto& [id, achievement] : tables.achievementData) {
        watched.insert(achievement.monitor);
    }
    // Checked one way only: each of these needs an achievement whose monitor is its name after
    // "sum_", such as "sum_lorry", while other monitors are allowed.
    for (const std::string statistic :
         {"adshow", "automat", "breed", "build", "coin_total", "gem_total", "itemuse_total", "lorry", "match",
          "match_failed", "match_victory", "museum_donate", "mushroom_total", "rare_mushroom_total",
          "sporeling", "sporemachine", "water", "wildmushroom_gather", "wood_gather"}) {
        EXPECT_TRUE(watched.contains("sum_" + statistic)) << statistic;
    }
}

TEST_F(AmountsTest, EveryItemIsGivenOutAndEverySkillIsAMushrooms) {
    const Ids given = itemsGivenOut();
    // WITHER is put in beforehand, so this skill may exist without a mushroom that carries it.
    Ids skills{std::string(SkillDefinition::WITHER)};
    for (const auto& [id, item] : tables.itemsData) {
        EXPECT_TRUE(given.contains(id)) << id;
        skills.insert(item.skill.begin(), item.skill.end());
    }
    for (const auto& [id, skill] : tables.skillData) {
        EXPECT_TRUE(skills.contains(id)) << id;
    }
}

TEST_F(AmountsTest, EveryBuildingIsOfferedAndEveryProductionIsABuildings) {
    // Looked up by base, so one entry covers all levels of a building. The productions are
    // gathered in the same pass and compared afterwards, since one may belong to any building.
    const Ids kinds = kindsBuilt();
    Ids productions;
    for (const auto& [id, building] : tables.buildingData) {
        EXPECT_TRUE(kinds.contains(building.base)) << id;
        productions.insert(building.production.begin(), building.production.end());
    }
    for (const auto& [id, production] : tables.productionData) {
        EXPECT_TRUE(productions.contains(id)) << id;
    }
}

}  // namespace
}  // namespace velmora
