/*
 * Plays talks in the dialogue panel and follows the text as it is typed, frame by frame. A tap
 * during typing completes the page, and a tap on a complete page goes on to the next or closes the
 * panel. The tests also cover who gets the touches while the panel is open, and when the caller's
 * callback runs or is dropped.
 */
#include <gmock/gmock.h>

#include "support/test_widgets.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// "blank" exists but is empty, which is different from a missing string. The two characters of
// "caps" take three bytes each in UTF-8, so typing byte by byte would show broken text.
constexpr const char* TALK_STRINGS =
    R"({"hello": "Hello", "blank": "", "caps": "菌菇", "npc.guide.name": "Mossy"})";

class DialogueTest : public testing::Test, public TestWidgets {
protected:
    DialogueTest() : TestWidgets(Fixtures{{"lang/lang_en.jsn", TALK_STRINGS}}) {}

    DialoguePanel& panel = widgets.pop_talking;

    TuiObject& layout() {
        // Looked up at each call, so the helpers keep working after the panel has closed and
        // opened again. It must be showing, as the result of find is dereferenced.
        Group& open =
            *stage.find([](DisplayObject& object) { return object.id == "pop_talking"; })->asGroup();
        return dynamic_cast<TuiObject&>(open.child(1));
    }
    std::string text() { return layout().label("lblText").getText(); }
    void goOn() { tap(layout().button("btnContinue")); }

    /// Each different text that shows within a second.
    std::vector<std::string> typing() {
        std::vector<std::string> shown{text()};
        for (int frame = 0; frame < 60; ++frame) {
            runFrames(1);
            if (text() != shown.back()) shown.push_back(text());
        }
        return shown;
    }
};

TEST_F(DialogueTest, TypesWholeCharactersAndSkipsEmptyPages) {
    // Neither the empty string nor the end of the list after the last bar makes a page, so two
    // taps are enough to close the panel.
    ASSERT_TRUE(panel.show(lifetime, {.dialog = "hello|blank|caps|"}));
    EXPECT_FALSE(layout().element("layerName").isVisible);
    EXPECT_THAT(typing(), ElementsAre("", "H", "He", "Hel", "Hell", "Hello"));
    goOn();
    EXPECT_THAT(typing(), ElementsAre("", "菌", "菌菇"));
    goOn();
    EXPECT_FALSE(panel.isShowing());
    EXPECT_THAT(engine.missing.all(), testing::IsEmpty());
}

TEST_F(DialogueTest, BlipsOnEverySecondByte) {
    panel.show(lifetime, {.dialog = "hello"});
    // "Hello" has five bytes, so the sound comes at the second and the fourth.
    wait(400ms);
    EXPECT_EQ(soundsPlaying("talk"), 2);
}

TEST_F(DialogueTest, ATapCompletesThePageAndTheLastOneLetsTheCallerTalkAgain) {
    // Runs as the callback of the talk that is ending. The panel must count as closed by then, or
    // this show would be refused like the one made during the talk below.
    const auto talkAgain = [this] { EXPECT_TRUE(panel.show(lifetime, {.dialog = "caps"})); };
    panel.show(lifetime, {.dialog = "hello", .npcId = "guide", .onFinished = talkAgain});
    EXPECT_EQ(layout().label("lblName").getText(), "Mossy");
    EXPECT_EQ(dynamic_cast<ItemSprite&>(layout().group("layerPortrait").child(0)).imageName(), "guide");
    EXPECT_FALSE(panel.show(lifetime, {.dialog = "caps", .onFinished = [] { FAIL(); }}));

    goOn();
    EXPECT_THAT(typing(), ElementsAre("Hello"));
    goOn();
    EXPECT_EQ(typing().back(), "菌菇");
}

TEST_F(DialogueTest, KeepsTouchesFromBelowAndIgnoresTheOneThatOpenedIt) {
    const Point onTheBox{190, 480};
    int touchesBelow = 0;
    stage.add<RectShape>(display.screen.contentRect()).onTouch = [&](const TouchEvent&) {
        ++touchesBelow;
        return panel.show(lifetime, {.dialog = "blank"});
    };
    // This tap reaches the shape below and opens the panel under the same finger. Its release must
    // not count as the tap that closes the talk.
    tap(onTheBox);
    // A tap beside the box is swallowed: it neither reaches the shape nor closes the talk. Even a
    // talk with just an empty page stays up until the box is tapped.
    tap(Point{190, 100});
    EXPECT_EQ(touchesBelow, 1);
    EXPECT_TRUE(panel.isShowing());
    tap(onTheBox);
    EXPECT_FALSE(panel.isShowing());
}

TEST_F(DialogueTest, OutlivesItsCallerWithoutCallingBack) {
    Lifetime screen = lifetime.child();
    panel.show(screen, {.onFinished = [] { FAIL(); }});
    // Ending the caller's lifetime drops the callback but leaves the panel open for the player to
    // close.
    screen.end();
    ASSERT_TRUE(panel.isShowing());
    goOn();
    EXPECT_FALSE(panel.isShowing());
}

}  // namespace
}  // namespace velmora
