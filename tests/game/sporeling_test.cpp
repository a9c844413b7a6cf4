/*
 * Checks the creature's life cycle as one text record: mushrooms are summed into its stats, stored
 * with its state, read back and marked dead or alive. The record also carries the mushroom ids,
 * and skills are found from such ids through the item and skill tables. Reading fills in what is
 * absent or unreadable, so stats can be built from very short texts.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

TEST(SporelingTest, ItIsMadeOfItsMushroomsDiesAndComesBackUnchanged) {
    TestGame rig(Fixtures{
        {"dat/items.jsn", R"({"a": {"properties": "def:1|hp:5"}, "b": {"properties": "hp:10|luck:2"}})"}});
    Sporeling& sporeling = rig.mgr_game.sporeling;
    EXPECT_FALSE(sporeling.get());
    EXPECT_FALSE(sporeling.isSporelingAvailable());

    // Summed with a counted twice: def 1 + 1 = 2, hp 5 + 10 + 5 = 20, and luck 2 from b alone.
    const IdList mushrooms{"a", "b", "a"};
    sporeling.create(sporeling.sumProperties(mushrooms), mushrooms);
    EXPECT_EQ(rig.mgr_game.getString("sporeling"), "def:2|hp:20|luck:2|mushrooms:a#b#a|alive:true|mood:80");
    const SporelingRec newborn = sporeling.get().value();
    EXPECT_EQ(std::tuple(newborn.stats[Stat::Hp], newborn.mood, newborn.mushrooms),
              std::tuple(20, 80, mushrooms));

    sporeling.setSporelingAlive(false);
    // Marking rewrites the text, which now ends in |; the same record must still be read from it.
    EXPECT_EQ(rig.mgr_game.getString("sporeling"), "def:2|hp:20|luck:2|mushrooms:a#b#a|alive:false|mood:80|");
    EXPECT_FALSE(sporeling.isSporelingAvailable());
    EXPECT_FALSE(sporeling.get()->alive);
    sporeling.setSporelingAlive(true);
    EXPECT_TRUE(sporeling.isSporelingAvailable());
    EXPECT_EQ(sporeling.get(), newborn);
}

TEST(SporelingTest, ADamagedRecordTakesTheDefaults) {
    // Text that is no number counts as 0, as does an absent stat, while a number beyond the limit
    // is cut to it. An absent mood becomes 100, unlike a newborn's 80.
    const SporelingRec fighter = fixSporelingRec(tinyutils::parseTable("str:junk|def:1e300"));
    EXPECT_EQ(std::tuple(fighter.stats[Stat::Str], fighter.stats[Stat::Ord]), std::tuple(0, 0));
    EXPECT_EQ(fighter.stats[Stat::Def], MAX_AMOUNT);
    EXPECT_EQ(std::tie(fighter.alive, fighter.mood), std::tuple(true, 100));
}

TEST(SporelingTest, ItsMushroomsTeachEachKnownSkillOnceInTheirOrder) {
    TestGame rig(Fixtures{
        {"dat/items.jsn", R"({"a": {"skill": "bash|dart"}, "b": {"skill": "dart|nothing"}, "c": {}})"},
        {"dat/skill.jsn", R"({"bash": {"id": "bash"}, "dart": {"id": "dart"}})"}});
    const Tables& tables = rig.mgr_game.tables;
    const auto skills = [&tables](const IdList& mushrooms) {
        IdList ids;
        for (const SkillDefinition* skill : skillsOf(tables.itemsData, tables.skillData, mushrooms)) {
            ids.push_back(skill->id);
        }
        return ids;
    };
    // b gives dart, since "nothing" is not in the skill table; a then adds bash, its dart being a
    // repeat. The unknown id and c, which has no skill, are passed over.
    EXPECT_THAT(skills({"b", "a", "unknown", "c", "a"}), testing::ElementsAre("dart", "bash"));
    EXPECT_THAT(skills({}), testing::IsEmpty());
}

TEST(SporelingTest, ASkillGainsAFifthOfItsStatAndItsPartner) {
    struct Case {
        std::optional<Stat> extra;
        std::string_view record;
        double bonus;
    };
    // The bonus is (stat + partner) / 5: Str with chs gives (7 + 3) / 5 = 2, and Int takes ord, 9
    // / 5 = 1.8. Ord and Hp count twice, as in 2 x 12 / 5 = 4.8, while chs adds nothing to Def.
    for (const Case& each : std::vector<Case>{{Stat::Str, "str:7|chs:3", 2},
                                              {Stat::Ord, "ord:12", 4.8},
                                              {Stat::Int, "ord:9", 1.8},
                                              {Stat::Hp, "hp:14", 5.6},
                                              {Stat::Def, "def:4|chs:9", 0.8},
                                              {std::nullopt, "str:50", 0}}) {
        const Stats stats = fixSporelingRec(tinyutils::parseTable(each.record)).stats;
        EXPECT_DOUBLE_EQ(statBonus({.extra = each.extra}, stats), each.bonus) << each.record;
    }
}

}  // namespace
}  // namespace velmora
