/*
 * Checks the short-lived effects by looking at what stands on the stage at chosen moments. Time
 * passes through wait, so the numbers in a test add up to the age of an effect, and an empty stage
 * afterwards proves that it removed itself. The tests also cover the sounds, and the callbacks
 * that depend on the caller's lifetime.
 */
#include <gmock/gmock.h>

#include "support/test_widgets.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EffectsTest : public testing::Test, public TestWidgets {
protected:
    Effects& effects = widgets.effects;

    std::vector<double> restRows() {
        // Gives the layouts time to reach their resting rows. These 300 ms count toward their age,
        // so the 2300 ms that follow in the tests make 2.6 s in all.
        wait(300ms);
        std::vector<double> rows;
        for (const TuiObject* layout : onStage())
            rows.push_back(layout->y);
        return rows;
    }
};

TEST_F(EffectsTest, TipsStackInFourRowsBelowTheCountersThatAreAllOnTheScreen) {
    for (int amount = 1; amount <= 4; ++amount)
        effects.showtip("tip.get_item", "Acorn", amount);
    EXPECT_THAT(restRows(), ElementsAre(84, 116, 148, 180));
    EXPECT_EQ(onStage()[1]->label("lblCaption").getText(), "You got Acorn ×2");
    EXPECT_EQ(soundsPlaying("tip"), 4);
    for (const TuiObject* tip : onStage()) {
        EXPECT_GE(tip->contentBounds().y, 0);
        EXPECT_NEAR(tip->contentBounds().centre().x, display.centre().x, 0.5);
    }

    wait(2300ms);
    EXPECT_EQ(stage.numChildren(), 0);
    // Goes through the game's hook and not through effects, which shows that the two are
    // connected. The tip lands in row 84 again, so the rows have been freed.
    mgr_game.hooks.showtip("tip.bag_full");
    EXPECT_THAT(restRows(), ElementsAre(84));
}

TEST_F(EffectsTest, ACompletedAchievementShowsItsBanner) {
    mgr_game.sum("wildmushroom_gather", 10);
    ASSERT_THAT(restRows(), ElementsAre(80));
    EXPECT_EQ(onStage()[0]->label("lblName").getText(), core.mgr_lang.getString("achi.wild_1.name"));
    wait(2300ms);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(EffectsTest, ACentreTitleSlidesExactlyHomeAndRefusesAnotherUntilItEnds) {
    ASSERT_TRUE(effects.showCenterTitle("caption.coin"));
    TuiObject& band = *onStage().at(0);
    const TuiObject& bar = band.element("sprBar");
    EXPECT_EQ(band.label("lblTitle").getText(), "- Coins -");
    EXPECT_LE(bar.contentBounds().right(), 0);

    // One odd frame puts the later frames out of step with the length of the slide. The bar must
    // still stop exactly at orgX, without a remainder from the last step.
    engine.runFrame(7ms);
    wait(1s);
    EXPECT_EQ(bar.x, bar.orgX);
    EXPECT_FALSE(effects.showCenterTitle("caption.gem"));
    // At about 1.8 s the band is already fading, and by 2.1 s it is gone. Another title is
    // accepted from then on.
    wait(800ms);
    EXPECT_LT(band.alpha, 0.6);
    wait(300ms);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_TRUE(effects.showCenterTitle("caption.gem", "ui_quest_title_finished.tui"));
}

TEST_F(EffectsTest, ClickEffectsLeaveNothingBehind) {
    effects.addClickEffect({100, 200});
    effects.addASpriteEffect({50, 60}, "explosion");
    ASSERT_EQ(stage.numChildren(), 3);
    EXPECT_DOUBLE_EQ(onStage<ASprite>().at(0)->getActualSpendTime(), 0.8);
    wait(3s);
    EXPECT_EQ(stage.numChildren(), 0);
    EXPECT_THAT(engine.missing.all(), IsEmpty());
}

TEST_F(EffectsTest, CollectingFliesOneToThreePiecesAndReportsOnceAfterTheLast) {
    struct Case {
        const char* picture;
        int count;
        std::size_t animated;
        std::size_t still;
    };
    // The count is clamped to one to three pieces: 10 gives 3, 2 stays 2 and 0 gives 1. The coin
    // flies as an animation, the other two as still pictures.
    for (const auto& [picture, count, animated, still] :
         {Case{"coin", 10, 3, 0}, Case{"icon_gem", 2, 0, 2}, Case{"acorn", 0, 0, 1}}) {
        SCOPED_TRACE(picture);
        std::vector<std::size_t> piecesLeftAtEachCall;
        // Noting the number of children at each call checks two things at once: a single entry
        // means one call, and its 0 means that the last piece had already left the stage. The
        // callback refers to a local vector, so it must have run before this pass ends.
        effects.newCollectAni(picture, {50, 400}, {300, 20}, count, lifetime,
                              [&] { piecesLeftAtEachCall.push_back(stage.numChildren()); });
        EXPECT_EQ(onStage<ASprite>().size(), animated);
        EXPECT_EQ(onStage<ItemSprite>().size(), still);
        wait(1100ms);
        EXPECT_THAT(piecesLeftAtEachCall, IsEmpty());
        wait(3s);
        EXPECT_THAT(piecesLeftAtEachCall, ElementsAre(0));
        EXPECT_EQ(soundsPlaying("jump") + soundsPlaying("collect"), 0);
    }
}

TEST_F(EffectsTest, CollectingOutlivesItsCallerButTheCallbackDoesNot) {
    Lifetime screen = lifetime.child();
    effects.newCollectAni("gem", {50, 400}, {300, 20}, 1, screen, [] { FAIL(); });
    screen.end();
    // A Handle can be tested after its object is gone, which a plain reference could not, and the
    // check further down depends on that.
    const Handle piece(stage.child(0));
    EXPECT_TRUE(waitUntil([&] { return piece->position() == Point{300, 20}; }, 2s));
    wait(300ms);
    EXPECT_FALSE(piece);
    EXPECT_EQ(soundsPlaying("collect"), 1);
}

TEST_F(EffectsTest, TheAudioTableChoosesBetweenMusicAndSound) {
    EXPECT_EQ(effects.audio("absent"), std::nullopt);
    EXPECT_TRUE(effects.audio("talk"));
    // The table sends "map" to the music and "talk" to the sounds, while an unknown name gives
    // nullopt.
    effects.audio("map");
    EXPECT_EQ(core.mgr_audio.currentMusic(), "map");
    EXPECT_EQ(soundsPlaying("talk"), 1);
}

}  // namespace
}  // namespace velmora
