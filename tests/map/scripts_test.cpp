/*
 * Runs map scripts on a small meadow and checks what they leave behind: hints, events, variables
 * and entries in the missing list. `run` places the tested script on the player's cell, adds the
 * others to the script table for merging, and calls the block "go" directly. Phases, labels and
 * the action search instead start from passes, dialogues, animations or the movement. Failures
 * must show up as reports while the map keeps working.
 */
#include "map_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr CellPos HERE = MapRig::CENTRE;

/// Each of these keys reads as itself, so "showHint:a" leaves "a" in `hints`.
constexpr const char* STRINGS = R"({"a": "a", "b": "b", "c": "c", "d": "d", "pre.5.end": "joined",
                                    "talk.guide": "Hello"})";
// The two guide rows name each other as the next step, which makes the circle that
// `WhatWouldNeverEndIsStoppedAndLogged` needs. Of the goblin rows, the first says "a" until its
// skip condition holds, then the second says "b".
constexpr const char* NPC_STEPS = R"([
    {"npc": "guide", "trigger": "onSelected", "skip_condition": "coin:0", "next_step": 2},
    {"npc": "guide", "trigger": "onSelected", "skip_condition": "coin:0", "next_step": 1},
    {"npc": "goblin", "trigger": "onSelected", "skip_condition": "mushroom_landlorry:3", "next_step": 4,
     "talk_text": "a"},
    {"npc": "goblin", "trigger": "onSelected", "talk_text": "b"}])";

class ScriptsTest : public MapTest {
protected:
    ScriptsTest() : MapTest({{"lang/lang_en.jsn", STRINGS}, {"dat/npc.jsn", NPC_STEPS}}) {}

    /// Runs the block "go" of a script on the centre cell.
    bool run(const std::string& script, Scripts others = {}) {
        others.emplace_back("main", script);
        visit(others, {{HERE, "main"}});
        // Hints given during the visit are dropped, so only those of "go" remain.
        hints.clear();
        return map->scripts.runScriptBlock(HERE, "go");
    }
    // Looks only at the centre cell; a variable that was not set comes back as an empty value.
    Value variable(const char* name) {
        const Value* value = map->scripts.getScriptByPos(HERE)->value(name);
        return value ? *value : Value();
    }
};

TEST_F(ScriptsTest, MergesOtherScriptsInThreeWays) {
    const Scripts others{{"one", R"({"go": ["showHint:b"], "more": ["showHint:d"]})"},
                         {"two", R"({"go": ["showHint:c"]})"},
                         {"deep", R"({"override": "one"})"}};
    // With `include` the last listed script replaces the block, and the unknown name is passed
    // over. With `inherit` the blocks are joined, the last listed first and the script's own at
    // the end. With `override` the script's own "go" stays, and "more" still arrives through two
    // levels.
    const std::pair<const char*, Texts> cases[]{
        {R"({"include": "one,nobody,two", "go": ["showHint:a"]})", {"c"}},
        {R"({"inherit": "one,two", "go": ["showHint:a"]})", {"c", "b", "a"}},
        {R"({"override": "deep", "go": ["showHint:a", "chkMapCellMatchGame:,more"]})", {"a", "d"}},
    };
    for (const auto& [script, expected] : cases) {
        EXPECT_TRUE(run(script, others));
        EXPECT_EQ(hints, expected) << script;
    }
}

TEST_F(ScriptsTest, TypesAndSubstitutesArguments) {
    // Spaces around names and arguments do not count, and what follows a second colon is dropped.
    // "#n" is replaced by its value, so `getString` builds "pre." + 5 + ".end" and finds "joined".
    // A reference that cannot be resolved stays as its own text.
    run(R"({"given": "text", "go": ["set Var : n , 5", "setVar:flag,TRUE:ignored", "setVar:copy,#given",
        "setVar:unknown,#nothing", "setVar:outside,@quest", "getString:joined,pre.,.end,#n",
        "getProperties:start,initX", "setProperty:coin,#n", "goto:forest_land,3,#n", "noSuchCommand:1"]})");
    const std::pair<const char*, Value> expected[]{
        {"n", 5},     {"flag", true},        {"copy", "text"},    {"unknown", "#nothing"},
        {"start", 5}, {"outside", "@quest"}, {"joined", "joined"}};
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(variable(name), value) << name;
    }
    EXPECT_EQ(mgr_game.getInt("coin"), 5);
    EXPECT_THAT(events, ElementsAre("goto forest_land 3_5"));
    // Even the unknown command leaves no entry here.
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(ScriptsTest, ARunIsHandledOnlyWhenItsBlockEndsWithoutOverlap) {
    // The blank command ends the block early, so "b" is not shown and the run does not count as
    // handled.
    EXPECT_FALSE(run(R"({"go": ["showHint:a", " ", "showHint:b"]})"));
    EXPECT_THAT(hints, ElementsAre("a"));
    for (const char* script :
         {R"({"overlap": true, "go": ["lock"]})", R"({"go": []})", R"({"go": "lock"})", "{}"}) {
        EXPECT_FALSE(run(script)) << script;
    }
}

TEST_F(ScriptsTest, AFailedCommandIsReportedAndTheBlockGoesOn) {
    mgr_game.set("mushroom_land", "");
    // The two commands with unusable arguments are reported, yet the block reaches its end and
    // still counts as handled.
    EXPECT_TRUE(run(R"({"go": ["consume:yes,no", "changeMapCellState:soon", "showHint:a"]})"));
    EXPECT_THAT(hints, ElementsAre("a"));
    EXPECT_THAT(missing(), ElementsAre(HasSubstr("consume on cell 5_5"), HasSubstr("changeMapCellState")));
}

TEST_F(ScriptsTest, WhatWouldNeverEndIsStoppedAndLogged) {
    // In the second case both branches lead back to "go", so the circle closes whichever way the
    // condition falls. In the first, "other" inherits the very script that includes it.
    const std::pair<const char*, const char*> cases[]{
        {R"({"include": "other", "go": ["showHint:a"]})", "merged into itself"},
        {R"({"go": ["chkMapCellCanProduce:go,go", "chkMapCellCanProduce:go,go"]})", "branches in a circle"},
        {R"({"onUpdate": ["refresh"]})", "inside a drawing pass"},
        {R"({"go": ["npcTrigger:guide,onSelected"]})", "steps of guide run in a circle"},
        {"not a script", "cannot be decoded"},
    };
    for (const auto& [script, complaint] : cases) {
        run(script, {{"other", R"({"inherit": "main", "after": ["showHint:b"]})"}});
        EXPECT_THAT(console.str(), HasSubstr(std::string("Map script:")));
        EXPECT_THAT(missing().back(), HasSubstr(complaint));
        // Emptying the console here makes the next check show that a further pass does not repeat
        // the complaint.
        console.str("");
        pass();
        EXPECT_EQ(console.str(), "") << "told again: " << complaint;
    }
}

TEST_F(ScriptsTest, RunsEachPhaseWhenItIsDueAndKeepsVariablesByCell) {
    const Scripts scripts{{"own", R"({"onInit": ["showHint:a"], "onReach": ["showHint:b"],
                                      "onClose": ["showHint:c"], "onClear": ["showHint:d"],
                                      "onSelected": ["setVar:tapped,true", "refresh", "lock"]})"}};
    visit(scripts, {{HERE, "own"}, {{6, 5}, "own"}});
    pass(2);
    // Both cells run the same script, so "a" comes twice, while only one closing and one reaching
    // follow.
    EXPECT_THAT(std::exchange(hints, {}), ElementsAre("a", "a", "c", "b"));

    map->scripts.runEventPhase({6, 5}, phase::ON_SELECTED);
    EXPECT_THAT(events, ElementsAre("footon 5_5", "location 5_5", "refreshed"));
    EXPECT_TRUE(map->isLock);
    // The variable was set by the script on 6_5, and the same script on the centre cell does not
    // see it.
    EXPECT_TRUE(variable("tapped").isNone());

    map->removeSelf();
    runFrames(2);
    EXPECT_THAT(hints, ElementsAre("d", "d")) << "the runs that the refresh had deferred are dropped";
}

TEST_F(ScriptsTest, LabelsRunWhenADialogueOrAnAnimationEnds) {
    // `showTalk` comes while the first dialogue is open, and its label "refused" must not run: no
    // "d" appears. "talked" waits for the end of the dialogue and "played" for the end of the
    // animation.
    run(R"({"npcId": "guide", "go": ["talk:talked", "showTalk:a,,refused"], "refused": ["showHint:d"],
            "talked": ["setAni:1,flowers,1,played", "addSpriteImage:1,images/icon_right.png,0,-20"],
            "played": ["showHint:b", "setAni2Static:1", "clearSpriteImages:1", "setAni:3,rock"]})");
    EXPECT_EQ(hearDialogue(), "Hello");
    const ASprite& sprite = *map->renderer.layerSprite(HERE, 1)->sprite;
    EXPECT_EQ(sprite.currentAniName(), "flowers");
    EXPECT_NE(sprite.getImage(1), nullptr);
    EXPECT_THAT(hints, IsEmpty());

    wait(5s);
    EXPECT_THAT(hints, ElementsAre("b"));
    EXPECT_EQ(sprite.currentAniName(), "static");
    EXPECT_EQ(sprite.getImage(1), nullptr);

    run(R"({"go": ["showTalk:a,,late"], "late": ["showHint:b"]})");
    // The map is cleared while the dialogue is still open, so the label that waits for its end
    // must not run any more.
    map->clear();
    hearDialogue();
    EXPECT_THAT(hints, IsEmpty());
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(ScriptsTest, ABuildingConditionAsksEveryBuildingOfTheFamily) {
    const std::pair<const char*, const char*> cases[]{
        {"", "a"}, {"1_1:lorry_2|1_2:lorry_3|", "a"}, {"1_1:lorry_3|1_2:lorry_4|1_3:breed_1|", "b"}};
    for (const auto& [records, page] : cases) {
        mgr_game.set("mushroom_land", records);
        // A skipped step moves this number on, so it is set back for each case.
        mgr_game.set("npc_goblin", 1);
        run(R"({"go": ["npcTrigger:goblin,onSelected"]})");
        EXPECT_EQ(hearDialogue(), page) << records;
    }
    // The last case skipped the first goblin row and stored its next step.
    EXPECT_EQ(mgr_game.getInt("npc_goblin"), 4);
}

TEST_F(ScriptsTest, TheSearchGoesFromThePlayersCellToTheFirstThatAnswers) {
    visit({{"own", R"({"overlap": true, "onReachAction": ["showHint:a"], "onAction": ["showHint:d"]})"},
           {"right", R"({"onAction": ["showHint:b"]})"},
           {"below", R"({"onAction": ["showHint:c"]})"}},
          {{HERE, "own"}, {{6, 5}, "right"}, {{5, 6}, "below"}});
    // The player's own cell shows "a" but overlaps, so the search goes on and ends at the right
    // neighbour with "b"; the cell below is not asked.
    EXPECT_TRUE(map->movement.action());
    // With a direction only the cell on that side is asked, so "a" does not come again.
    EXPECT_TRUE(map->movement.action(HexDir::RightBottom));
    EXPECT_FALSE(map->movement.action(HexDir::Left));
    EXPECT_THAT(hints, ElementsAre("a", "b", "c"));
    map->movement.move(HexDir::Left);
    // No action is taken while a step is under way.
    EXPECT_FALSE(map->movement.action());
}

}  // namespace
}  // namespace velmora
