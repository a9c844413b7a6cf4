/*
 * Plays battles on small tables of its own and checks the events, monsters, bullets and pictures
 * that result. begin() puts a new engine on the stage, and its listener collects the events until
 * heard() takes them away. Tests bring on monsters at once by reporting distance themselves
 * through reportDistance(), or let frames run when time matters. Since onInited comes on a later
 * frame, tests that run none do not hear it.
 */
#include "battle/gameengine.h"

#include <gmock/gmock.h>

#include "support/test_widgets.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BattleEvent::Phase;

// The bars part alternatives: a plain stage has 5 or 8 monsters, with at most 2 at a time. The
// empty one names no monsters, which leaves the fighter to walk alone.
constexpr const char* DISTRIBUTIONS = R"({
    "plain": {"scene": "glade", "monsters": "slime|beetle", "amount": "5|8", "monster_max": 2},
    "boss": {"scene": "dusk", "monsters": "slime", "amount": "2", "monster_max": 2, "boss": "toad_king"},
    "empty": {"scene": "glade"}})";
constexpr const char* ITEMS = R"({
    "sword": {"icon": "acorn", "type": "eq", "style": "melee", "bullet": "slash"},
    "bow": {"icon": "acorn", "type": "eq", "style": "ranged", "bullet": "dart", "properties": "dmg_ranged:30|"},
    "hat": {"icon": "acorn", "type": "eq", "style": "head"},
    "melee_debris": {"icon": "acorn"}})";
constexpr const char* QUESTS = R"({"hunt": {"monster_target": "slime:9|"}})";

class GameEngineTest : public testing::Test, public TestWidgets {
protected:
    GameEngineTest()
        : TestWidgets({{"dat/map_distribution.jsn", DISTRIBUTIONS},
                       {"dat/items.jsn", ITEMS},
                       {"dat/quest.jsn", QUESTS},
                       {"lang/lang_en.jsn", R"({"item.melee_debris.name": "Debris"})"}}) {}
    // Runs after each test, so an id that is reported as missing fails the test that used it.
    ~GameEngineTest() override { EXPECT_THAT(engine.missing.all(), IsEmpty()); }

    Handle<GameEngine> ge;
    /// All but the distance reports.
    std::vector<BattleEvent> events;

    // May be called again within a test: the old engine goes first. Events not yet taken by
    // heard() are kept, though.
    void begin(const std::string& distribution) {
        ge.remove();
        ge = stage.add<GameEngine>(widgets, distribution);
        ge->init([this](const BattleEvent& event) {
            if (event.phase != onUpdateDistance) events.push_back(event);
        });
        ge->start();
    }
    void reportDistance(int times = 1) {
        while (times-- > 0) {
            ge->onEvent({.phase = onUpdateDistance, .distance = 1});
        }
    }
    // The index counts the living alone, so kill(0) twice hits two different monsters.
    void kill(std::size_t index) { ge->livingMonsters().at(index)->takeHit(1e6, false, nullptr); }
    /// The phases since the last time that this was asked.
    std::vector<BattleEvent::Phase> heard() {
        std::vector<BattleEvent::Phase> phases;
        for (const BattleEvent& event : std::exchange(events, {})) {
            phases.push_back(event.phase);
        }
        return phases;
    }
    bool runUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < framesIn(120s) && !condition(); ++frame) {
            runFrames(1);
        }
        return condition();
    }
};

TEST_F(GameEngineTest, AStageHasOneOfItsSizesAndSendsFewAtATime) {
    std::set<int> sizes;
    for (int stageNumber = 0; stageNumber < 8; ++stageNumber) {
        begin("plain");
        sizes.insert(ge->distributionAmount());
    }
    EXPECT_THAT(sizes, ElementsAre(5, 8));

    // Four reports bring only two monsters, the limit of this stage.
    reportDistance(4);
    ASSERT_EQ(ge->livingMonsters().size(), 2);
    EXPECT_NEAR(ge->monstersList[0]->x, 380, 60);
    EXPECT_EQ(ge->monstersList[0]->y, ge->battleScene->layerFloor.y + 27);
    kill(0);
    EXPECT_EQ(ge->livingMonsters().size(), 1);
    // Each round checks the kill before it, then brings a monster if one is left and kills one.
    // With 5, four rounds follow the first kill, and the events of the fifth are checked after the
    // loop.
    for (int left = ge->distributionAmount() - 1; left > 0; --left) {
        EXPECT_THAT(heard(), ElementsAre(onStageProgress, onMonsterKilled));
        reportDistance();
        kill(0);
    }
    EXPECT_THAT(heard(), ElementsAre(onStageProgress, onLevelClear, onMonsterKilled));
    reportDistance();
    EXPECT_THAT(ge->livingMonsters(), IsEmpty());
}

TEST_F(GameEngineTest, ABossStageEndsWhenTheBossAndAllOthersAreDead) {
    mgr_game.set("quests_current", "hunt#0");
    begin("boss");
    reportDistance(2);
    // Both slimes die before the boss has come, which must not clear the stage, though the quest
    // counts both.
    kill(0);
    kill(0);
    EXPECT_THAT(heard(), testing::Not(testing::Contains(onLevelClear)));
    EXPECT_EQ(mgr_game.getString("quests_current"), "hunt#2");

    begin("boss");
    reportDistance(5);
    EXPECT_THAT(heard(), ElementsAre(onBossAdded));
    ASSERT_EQ(ge->monstersList.size(), 3);
    // From the last to the first, so that each index still fits after the kill before it.
    kill(2);
    kill(1);
    EXPECT_THAT(heard(), testing::Not(testing::Contains(onLevelClear)));
    kill(0);
    // The heard() above emptied the list, so this is the first event of the last kill, and it must
    // be read before the next heard() takes it. It counts 2 although three have died.
    EXPECT_EQ(events.front().monster_killed, 2);
    EXPECT_THAT(heard(), testing::Contains(onLevelClear));
}

TEST_F(GameEngineTest, AFallenFighterClearsNothing) {
    begin("boss");
    reportDistance(3);
    while (!ge->player->isDead()) {
        ge->player->takeHit(1e6, false, nullptr);
    }
    while (!ge->livingMonsters().empty()) {
        kill(0);
    }
    EXPECT_THAT(heard(), testing::Not(testing::Contains(onLevelClear)));
}

TEST_F(GameEngineTest, TheGroundAndTheCameraKeepUpWithTheFighter) {
    begin("empty");
    // A second init() must change nothing: the listener from begin() still has to hear onInited,
    // and once.
    ge->init({});
    wait(30s);
    EXPECT_THAT(heard(), ElementsAre(onInited));
    EXPECT_NEAR(ge->distance(), 2700, 10);
    EXPECT_NEAR(ge->player->y, ge->terrainLayers->top(), 1);
    EXPECT_LT((ge->player->localToContent() - Point{192 - 120, 288 + 36}).length(), 0.01);
    EXPECT_EQ(ge->battleScene->localToContent().x, 0);
}

TEST_F(GameEngineTest, APauseStopsTheWorldAndItsDelays) {
    begin("plain");
    ASSERT_TRUE(runUntil([&] { return !ge->coinList.empty(); }));
    bool due = false;
    ge->addDelayEvent(1s, [&] { due = true; });
    events.clear();
    ge->pause();
    wait(1s);
    const Bitmap before = shoot();
    // The second pause must pass unnoticed: onPaused is expected once below.
    ge->pause();
    wait(3s);
    EXPECT_TRUE(shoot().pixels == before.pixels);

    ge->resume();
    EXPECT_THAT(heard(), ElementsAre(onPaused, onResumed));
    // The 4 seconds of pause do not count: 900 ms falls short of the delay of 1 second, and 1050
    // ms is past it.
    wait(900ms);
    EXPECT_FALSE(due);
    wait(150ms);
    EXPECT_TRUE(due);
}

TEST_F(GameEngineTest, ABulletNeedsItsOwnerAtTheEndOfItsDelay) {
    begin("boss");
    reportDistance(2);
    for (const auto& owner : ge->monstersList) {
        ge->addBullet(
            {.delay = 100ms, .owner = owner, .position = owner->position(), .dir = -1, .bulletId = "goo"});
    }
    // One owner leaves before the 100 ms are over. At 50 ms no bullet is due, and at 150 ms only
    // the other owner's has come.
    ge->monstersList[0]->clear();
    wait(50ms);
    EXPECT_THAT(ge->bulletsList, IsEmpty());
    wait(100ms);
    ASSERT_EQ(ge->bulletsList.size(), 1);
    EXPECT_EQ(ge->bulletsList[0]->sid, 1);
}

TEST_F(GameEngineTest, ASweepHitsEachMonsterOnceAndAMissileOnlyTheFirst) {
    for (const auto& [bullet, victims] : {std::pair{"slash", 3}, {"dart", 1}}) {
        begin("boss");
        reportDistance(2);
        wait(100ms);  // The boss comes a moment after the slimes.
        const auto monsters = ge->livingMonsters();
        ASSERT_EQ(monsters.size(), 3);
        // All three stand on one spot in the bullet's way, and even a damage of 1 shows as hp
        // below the full value, which tells who was hit.
        for (BattleMonster* monster : monsters) {
            monster->x = 500;
        }
        ge->addBullet({.owner = ge->player, .position = {440, 0}, .bulletId = bullet, .damage = 1});
        wait(500ms);
        const auto wounded = std::ranges::count_if(
            monsters, [](const BattleMonster* monster) { return monster->hp() < monster->abilities().hp; });
        EXPECT_EQ(wounded, victims) << bullet;
    }
}

TEST_F(GameEngineTest, TheFighterTakesUpABetterWeaponAndGooSlowsIt) {
    begin("empty");
    EXPECT_EQ(ge->player->abilities().bulletId, "box");
    mgr_game.set("e_melee", "sword#1");
    mgr_game.set("e_ranged", "bow#1");
    ge->resetProperties();
    EXPECT_EQ(ge->player->abilities().bulletId, "dart");

    const BuffDefinition goo{.style = "slow", .amount = 50, .duration = 1s};
    ge->player->takeHit(1, false, &goo);
    wait(2s);
    // Half speed for 1 second gives 45, and full speed for the next gives 90, the pace at which 30
    // seconds made 2700 above.
    EXPECT_NEAR(ge->distance(), 45 + 90, 5);
}

TEST_F(GameEngineTest, SoulsFallOnlyForAHeroWithASkill) {
    mgr_game.set("luck", 100);
    begin("empty");
    ge->addSoul({100, 300});
    EXPECT_THAT(ge->coinList, IsEmpty());
    mgr_game.set("skills", "cap_bash:1|");
    ge->addSoul({100, 300});
    ge->addCoin({100, 300});
    wait(3s);
    EXPECT_THAT(heard(), testing::UnorderedElementsAre(onInited, onSoulCollected, onCoinCollected));
    EXPECT_THAT(ge->coinList, IsEmpty());
}

TEST_F(GameEngineTest, TheTwentyFirstLabelIsTheFirstAgain) {
    begin("empty");
    TuiObject& first = ge->throwLabel("ui_label_damage", "1", {0, 0}, 1, 1);
    EXPECT_TRUE(first.element("sprBurst").isVisible);
    for (int number = 2; number <= 20; ++number) {
        EXPECT_NE(&ge->throwLabel("ui_label_damage", "2", {0, 0}, 1), &first);
    }
    wait(500ms);
    EXPECT_EQ(&ge->throwLabel("ui_label_damage", "21", {0, 0}, -1), &first);
    // The first label showed its burst, so reuse has to hide it again.
    EXPECT_FALSE(first.element("sprBurst").isVisible);
    wait(150ms);
    EXPECT_NEAR(first.alpha, 1, 0.05);
    EXPECT_NEAR(first.x, -55, 25);
    EXPECT_NEAR(first.y, -35, 25);
    wait(900ms);
    EXPECT_EQ(first.alpha, 0);
}

TEST_F(GameEngineTest, ABrokenWeaponSplitsAndLeavesDebris) {
    begin("empty");
    ge->addBrokenItem("hat");
    ge->addBrokenItem("sword");
    EXPECT_EQ(mgr_game.bag.getItemAmount("melee_debris"), 1);
    EXPECT_THAT(mgr_game.getString("bag"), testing::Not(testing::HasSubstr("head_debris")));
    runFrames(100);
    // Index 1 is the sword, as the hat was added first; the hat gives a broken item but no debris.
    const DisplayObject& left = ge->brokenItems.at(1)->left;
    EXPECT_EQ(std::tuple(left.x, left.xScale, left.rotation), std::tuple(-25, 3, -15));
    runFrames(105);
    EXPECT_THAT(ge->brokenItems, IsEmpty());
}

TEST_F(GameEngineTest, TheListenerMayEndTheBattleOnAnyEvent) {
    const int objects = display.objectCount();
    for (const auto last : {onInited, onUpdateDistance, onBossAdded, onStageProgress, onCoinCollected}) {
        // Does without begin(), because this listener has to call uninit() from inside the event.
        ge = stage.add<GameEngine>(widgets, "boss");
        ge->init([&](const BattleEvent& event) {
            if (event.phase == last) ge->uninit();
        });
        ge->start();
        // uninit() takes the player away, so the empty handle shows that the awaited event has
        // come.
        ASSERT_TRUE(runUntil([&] { return !ge->player; }));
        runFrames(2);
        EXPECT_EQ(ge->numChildren(), 3) << "only the unseen terrain is left";
        EXPECT_EQ(core.te.liveTaskCount(), 0);
        ge.remove();
    }
    EXPECT_EQ(display.objectCount(), objects);
}

}  // namespace
}  // namespace velmora
