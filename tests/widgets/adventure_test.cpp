/*
 * Drives the quest giver and the monster sprite by taps and waits, over quest, monster and string
 * tables given to the TestWidgets base. The helpers turn a talk into a page count, and the tests
 * then read the quest state, the console text and the list of missing resources. A quest is not
 * accepted while its talk is still up, so a test has to hear the talk out before it checks for
 * acceptance.
 */
#include <gmock/gmock.h>

#include "support/adventure_fixtures.h"
#include "support/test_widgets.h"
#include "widgets/spr_monster.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The numbered keys become the pages of a talk: start.1 and start.2 make the two pages that
// hearOut counts on taking the hunt, and end.1 the single page on finishing it.
constexpr const char* STRINGS = R"({
    "quest.hunt.title": "Hunt", "quest.hunt.start.1": "A", "quest.hunt.start.2": "B", "quest.hunt.end.1": "C",
    "quest.war.title": "War", "quest.war.start.1": "Fight?"})";
// The "#" in "ani" begins a second set of actions. As "fly" stands behind it, asking the imp to
// fly has to fail even though the word is in the table.
constexpr const char* MONSTERS =
    R"({"imp": {"sprite": "sprite_body.jsn", "model": "hat:hat_2|", "scale": "x:2|y:3|",
                                            "ani": "stand:stand|hit:attack|#stand:portrait|fly:walk|"}})";

/// Keeps what it was opened with.
struct BattleStandIn : Scene {
    using Scene::params;
    using Scene::Scene;
};

class AdventureWidgetsTest : public testing::Test, public TestWidgets {
protected:
    AdventureWidgetsTest()
        : TestWidgets(
              {{"dat/quest.jsn", QUESTS}, {"dat/monster.jsn", MONSTERS}, {"lang/lang_en.jsn", STRINGS}}) {}

    QuestGiver& giver = widgets.questGiver;

    void press(std::string_view id) {
        wait(500ms);
        // The result of find is dereferenced at once, so the element must be on the stage after
        // the wait.
        tap(*stage.find([id](DisplayObject& object) { return object.id == id; }));
    }
    /// Gives the number of pages.
    int hearOut() {
        int pages = 0;
        // The half second in press lets these one-letter pages finish typing, so one press turns
        // one page. A tap during typing would complete the page without leaving it, and the count
        // would come out too high.
        for (; widgets.pop_talking.isShowing(); ++pages) {
            press("btnContinue");
        }
        return pages;
    }
};

TEST_F(AdventureWidgetsTest, AQuestIsTakenAndFinishedAfterItsTalk) {
    EXPECT_FALSE(giver.newQuest(lifetime, "sequel", "guide"));
    ASSERT_TRUE(giver.newQuest(lifetime, "hunt", "guide"));
    EXPECT_FALSE(mgr_game.quests.isQuestAccepted("hunt"));
    EXPECT_EQ(hearOut(), 2);
    EXPECT_THAT(console.str(), AllOf(HasSubstr("tip.get_item"), HasSubstr("tip.take_quest")));
    EXPECT_FALSE(giver.finishQuest(lifetime, "hunt", "goblin"));

    mgr_game.set("quests_current", "hunt#2#1");
    mgr_game.bag.addItemToBag(2, "acorn", 4);
    // With no free slot the finish is turned down with tip.bag_full and its callback is not run.
    // Emptying slot 3 further down lets the same call succeed.
    fillBag(mgr_game.bag);
    int finished = 0;
    giver.finishQuest(lifetime, "hunt", "goblin", [&] { ++finished; });
    hearOut();
    EXPECT_THAT(console.str(), HasSubstr("tip.bag_full"));
    EXPECT_EQ(finished, 0);

    mgr_game.bag.removeItemByBagId(3);
    wait(5s);
    giver.finishQuest(lifetime, "hunt", "goblin", [&] { ++finished; });
    EXPECT_EQ(hearOut(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(mgr_game.quests.isQuestFinished("hunt"));
    EXPECT_THAT(engine.missing.all(), testing::IsEmpty());
}

TEST_F(AdventureWidgetsTest, ConsentToABattleQuestStartsItsBattle) {
    engine.scenes.define("scn_battle", [](Group& parent) -> Scene& { return parent.add<BattleStandIn>(); });
    giver.newQuest(lifetime, "war", "goblin");
    EXPECT_EQ(ui.mgr_msgbox.top()->tui().label("lblMsg").getText(), "Fight?");
    press("btnCancel");
    wait(1s);
    EXPECT_FALSE(mgr_game.quests.isQuestAccepted("war"));

    // The 7 comes back as the fourth field of the battle's parameters, next to a 0, so exchanged
    // coordinates would show.
    mgr_game.set("map_pos_y", 7);
    giver.newQuest(lifetime, "war", "goblin");
    press("btnOk");
    wait(1s);
    ASSERT_EQ(engine.scenes.currentName(), "scn_battle");
    // The static_cast checks nothing. It relies on the ASSERT above, since BattleStandIn is what
    // this test defined under that scene name.
    const auto& battle = *static_cast<BattleStandIn*>(engine.scenes.current())->params<BattleParams>();
    EXPECT_THAT(battle, testing::FieldsAre("1", "mushroom_land", 0, 7, "war"));
}

TEST_F(AdventureWidgetsTest, AMonsterPlaysTheActionsOfItsFirstSet) {
    auto& imp = stage.add<MonsterSprite>(widgets, "imp");
    EXPECT_EQ(imp.xScale, -1);
    EXPECT_EQ(imp.sprite.yScale, 3);
    EXPECT_EQ(imp.shadow->yScale, 2);
    EXPECT_EQ(imp.sprite.getReplacedModuleId(imp.sprite.data->moduleMap.at("hat")),
              imp.sprite.data->moduleMap.at("hat_2"));
    EXPECT_FALSE(imp.setAnimation("fly"));
    EXPECT_EQ(imp.sprite.currentAniName(), "stand");

    bool done = false;
    // Two plays of one second each end at 2 s, so the callback is still due at 1.9 s and has come
    // by 2.1 s.
    imp.setAnimation("hit", 2, 1s, [&] { done = true; });
    wait(1900ms);
    EXPECT_FALSE(done);
    wait(200ms);
    EXPECT_TRUE(done);

    EXPECT_FALSE(stage.add<MonsterSprite>(widgets, "nobody").setAnimation("stand"));
    EXPECT_THAT(engine.missing.all(), ElementsAre("monster: nobody"));
}

}  // namespace
}  // namespace velmora
