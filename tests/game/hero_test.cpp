/*
 * Checks the hero's side of the game: captions, statistics, buffs, skills, crafting, the tutorial
 * and chance rolls, all through the game manager. Small tables stand in for the data files, so the
 * expected figures can be worked out by hand. Tests store raw property text such as a level, a
 * worn item or a skill list, call one subsystem, and compare its result or the text it writes
 * back. Showing a new skill and tips goes through hooks, which tests fill in to decide when a
 * presentation ends or to count messages.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsSupersetOf;

// Rows of data_model belong to levels, the first to level 1, and are not added up. The figures
// expected in the tests below depend on these numbers, so a change here has to be worked through
// there.
const Fixtures HERO_TABLES{
    {"dat/items.jsn", R"({
        "sword": {"type": "eq", "style": "melee", "bullet": "slash", "properties": "str:10|luck:5|durability:30"},
        "buckler": {"type": "eq", "style": "shield"},
        "egg": {"style": "food"}})"},
    {"dat/data_model.jsn", R"([{"hp": 10, "str": 3}, {"hp": 20, "str": 2, "agi": 3, "int": 4}])"},
    {"dat/bullet.jsn", R"({
        "box": {"attack_speed": 1},
        "slash": {"attack_speed": 1.5, "style": "cut"},
        "flame": {"style": "magic", "buff": "burn"}})"},
    {"dat/buff.jsn", R"({"burn": {"style": "fire"}})"},
    {"dat/skill.jsn", R"({
        "chop": {"posture": "melee", "max_level": 2, "bullet": "slash", "properties_table": "melee_atk:2"},
        "blaze": {"posture": "magic", "max_level": 5, "bullet": "flame|box",
                  "properties_table": "magic_atk:1|magic_atk_upg:0.5|damage:7"}})"},
    {"dat/recipe.jsn", R"({
        "omelette": {"style": "cook", "materials": "egg|egg|salt", "product": "omelette:2"},
        "blade": {"style": "forge", "materials": "iron", "product": "sword:1"}})"},
    {"lang/lang_default.jsn", R"({"item.sword.name": "Sword", "text.quality.3": "Fine"})"},
};

class HeroTest : public testing::Test, public TestGame {
protected:
    HeroTest() : TestGame(HERO_TABLES) {}

    HeroSkills& skills = mgr_game.skills;
};

TEST_F(HeroTest, ACaptionPutsTheQualityFirst) {
    EXPECT_EQ(mgr_game.getItemCaption("sword"), "Sword");
    EXPECT_EQ(mgr_game.getItemCaption("sword", 3), "Fine Sword");
    // An empty id still gives the quality and its blank, with no name after it.
    EXPECT_EQ(mgr_game.getItemCaption("", 3), "Fine ");
}

TEST(QualifyItemTest, OnlyStatsGrowAndHalvesRoundUp) {
    PipeTable properties = tinyutils::parseTable("str:10|def:1.25|hp:1|luck:5|desc:sharp");
    qualifyItem(properties, 3);
    // Quality 3 adds 40 percent, rounded to a whole number: 10 gains 4, 1.25 gains 0.5 rounded up
    // to 1, and 1 gains 0.4 rounded down to nothing. Luck is no such stat and stays at 5.
    EXPECT_EQ(tinyutils::table2Str(properties), "str:14|def:2.25|hp:1|luck:5|desc:sharp|");
}

TEST_F(HeroTest, StatisticsCombineLevelBuffsAndEquipment) {
    // At level 1 the strength is 3, and 3 * 1.2 gives 3.6 at an attack speed of 1.
    EXPECT_THAT(mgr_game.hero.getProperties(),
                IsSupersetOf(Hero::Statistics{{"dps_melee", 3.6}, {"dps_magic", 0}, {"soul_rate", 20}}));

    mgr_game.set("level", 2);
    mgr_game.set("hp", 5);
    mgr_game.set("dungeon_hp", 99);
    mgr_game.set("e_melee", "sword#1#30#3#0");
    mgr_game.buffs.addBuff(1, {.buffId = "rage", .duration = 60, .style = "str", .amount = 1});
    // Strength is 2 from level 2, 14 from the sword at quality 3 and 1 from the buff, 17 in all.
    // Times 1.2 that makes 20.4 melee damage, and the slash's speed of 1.5 makes 30.6 per second.
    // The stored dungeon_hp of 99 is cut to 25, the level's 20 plus the hero's own 5.
    EXPECT_THAT(mgr_game.hero.getProperties(), IsSupersetOf(Hero::Statistics{{"dungeon_hp", 25},
                                                                             {"str", 17},
                                                                             {"dmg_melee", 20.4},
                                                                             {"dps_melee", 30.6},
                                                                             {"dmg_ranged", 3.3},
                                                                             {"dmg_magic", 8},
                                                                             {"critical", 3.2},
                                                                             {"dodge", 3},
                                                                             {"soul_rate", 25},
                                                                             {"rare_rate", 5},
                                                                             {"durability", 30}}));
}

TEST_F(HeroTest, ABuffReplacesTheOneAtItsPositionAndRunsOut) {
    Buffs& buffs = mgr_game.buffs;
    buffs.addBuff(1, {.buffId = "old", .duration = 100});
    buffs.addBuff(2, {.buffId = "short", .duration = 10});
    buffs.addBuff(1, {.buffId = "new", .duration = 100});
    // The new buff goes to the end of the list and does not take over the old one's place, so
    // short comes first.
    EXPECT_THAT(buffs.getBuffList(),
                ElementsAre(Field(&BuffRecord::buffId, "short"), Field(&BuffRecord::buffId, "new")));

    // Ten seconds is exactly how long short lasts, and a buff is gone at its end time, not after
    // it. The last buff then ends 5 seconds later, and its amount is stored under the name of its
    // style.
    clock.advance(10s);
    buffs.addBuff(1, {.buffId = "last", .duration = 5, .style = "agi", .amount = 2});
    EXPECT_EQ(mgr_game.getString("buff"),
              "buffId:last|duration:5|endtime:1800000015|position:1|style:agi|agi:2|#");
}

TEST_F(HeroTest, ASkillIsLearnedOncePresentedAndGrowsToItsLastLevel) {
    std::function<void()> finish;
    // Holds back the end of the presentation, so the test can look at the state before the skill
    // counts as learned.
    mgr_game.hooks.showNewSkill = [&](const std::string&, std::function<void()> onFinished) {
        finish = std::move(onFinished);
    };
    int learned = 0;
    EXPECT_FALSE(skills.learnSkill("unknown"));
    EXPECT_TRUE(skills.learnSkill("chop", [&] { ++learned; }));
    EXPECT_EQ(skills.getSkillLevel("chop"), HeroSkills::NOT_LEARNED);
    // Until finish runs the skill has no level, so there is nothing to upgrade.
    EXPECT_FALSE(skills.upgradeSkill("chop"));

    finish();
    EXPECT_EQ(learned, 1);
    EXPECT_FALSE(skills.learnSkill("chop"));
    // Learning gives level 1 and this makes it 2, the maximum for chop, so the next upgrade is
    // refused.
    EXPECT_TRUE(skills.upgradeSkill("chop"));
    EXPECT_FALSE(skills.upgradeSkill("chop"));
    EXPECT_THAT(skills.getSkillList("melee"), ElementsAre(HeroSkills::Learned{"chop", 2}));
    EXPECT_TRUE(skills.getSkillList("magic").empty());
}

TEST_F(HeroTest, ASkillsDamageFollowsItsLevelAndItsBullet) {
    mgr_game.set("int", 5);
    mgr_game.set("skills", "blaze:3|");
    const auto blaze = skills.getSkillDetail("blaze").value();
    // Intelligence 5 gives 10 magic damage. At level 3 the factor is 1 + 2 * 0.5 = 2, and the
    // fixed 7 on top makes 27. The style comes from the buff of the first bullet and replaces that
    // bullet's own magic.
    EXPECT_EQ(std::tie(blaze.damage, blaze.damageStyle), std::tuple(27, "fire"));
    const auto chop = skills.getSkillDetail("chop").value();
    // A skill not yet learned has details too: 2 * 3.6 is 7.2, and with no buff the bullet's own
    // style stands.
    EXPECT_EQ(std::tie(chop.damage, chop.damageStyle), std::tuple(7.2, "cut"));
    EXPECT_FALSE(skills.getSkillDetail("unknown"));
}

TEST_F(HeroTest, ASkillSitsOnOneButton) {
    mgr_game.set("melee_buttons", "chop|blaze");
    skills.setSkillButton("melee", 3, "chop");
    skills.setSkillButton("melee", 5, "blaze");
    // Chop leaves button 1 when it goes to 3. There are four buttons, so the request for a fifth
    // changes nothing and blaze stays on 2.
    EXPECT_EQ(mgr_game.getString("melee_buttons"), "|blaze|chop||");
}

TEST_F(HeroTest, CraftingNeedsJustTheRecipesMaterialsAndAnnouncesItOnce) {
    IdList tips;
    mgr_game.hooks.showtip = [&](const std::string& key) { tips.push_back(key); };
    // Materials match in any order, but each must be there in the right number and nothing else. A
    // miss gives a different product for each style of crafting.
    const std::tuple<std::string, IdList, std::string> cases[] = {
        {"cook", {"salt", "egg", "egg"}, "omelette#2#1#1#-1"},
        {"cook", {"egg", "egg", "salt"}, "omelette#2#1#1#-1"},
        {"cook", {"egg", "salt", "mud"}, "crap_food#1#1#1#-1"},
        {"forge", {"egg", "egg", "salt"}, "ash#1#1#1#-1"},
    };
    for (const auto& [style, materials, result] : cases) {
        EXPECT_EQ(item2Str(mgr_game.crafting.craft(style, materials)), result);
    }
    // The recipe was met twice, but it was already noted the second time, so only one tip appears.
    EXPECT_THAT(tips, ElementsAre("tip.new_recipe_found"));
    EXPECT_EQ(mgr_game.getString("recipes"), "1:omelette|");

    EXPECT_EQ(mgr_game.crafting.melt({"sword", "buckler", "egg"}).itemId, "shield_debris");
    // With no equipment among the items, melting leaves only ash.
    EXPECT_EQ(mgr_game.crafting.melt({"egg", "unknown"}).itemId, "ash");
}

TEST_F(HeroTest, CraftedEquipmentIsNewAndSeldomOfTheBestQuality) {
    std::map<int, int> qualities;
    for (int i = 0; i < 2000; ++i) {
        const ItemRecord sword = mgr_game.crafting.craft("forge", {"iron"});
        ASSERT_EQ(sword.durability, 30);
        ++qualities[sword.quality];
    }
    // The counts fit rolls from the best quality down, with chances of 5, 15, 25 and 45 percent.
    // Of 2000, 5 percent is 100, then 15 percent of the remaining 1900 is 285, and so on, with
    // quality 1 taking what is left.
    for (const auto& [quality, expected] : {std::pair{5, 100}, {4, 285}, {3, 404}, {2, 545}, {1, 666}}) {
        EXPECT_NEAR(qualities[quality], expected, 50) << quality;
    }
}

TEST_F(HeroTest, TheTutorialGoesOnOnlyFromAFinishedStep) {
    Tutorial& tutorial = mgr_game.tutorial;
    // A step below 1 reads as an unfinished step 1, which is why one advance ends at 2. Advancing
    // also clears the finished mark, so the next step has to be finished in its turn.
    mgr_game.set("tutorial_step", "step:-3");
    EXPECT_FALSE(tutorial.incTutorialStep());
    tutorial.setCurrentTutorialStepFinish();
    EXPECT_TRUE(tutorial.incTutorialStep());
    EXPECT_EQ(mgr_game.getString("tutorial_step"), "step:2|finished:false|");
}

TEST_F(HeroTest, ARateOfOneNeverSucceedsAndOneAboveAHundredAlways) {
    // A real chance of 1 percent would stay hidden through 500 rolls in fewer than 1 of 100 runs.
    for (int i = 0; i < 500; ++i) {
        ASSERT_FALSE(mgr_game.testRate(1));
        ASSERT_TRUE(mgr_game.testRate(101));
    }
}

}  // namespace
}  // namespace velmora
