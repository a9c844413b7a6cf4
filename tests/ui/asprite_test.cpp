/*
 * Plays sprites built from shared sprite data and checks what they show, when they change step and
 * when they call back. Most tests take a sprite from the fixture with `spriteOf`, then either pick
 * steps by hand with `setFrame` or call `play` and run frames. Steps count from 1. Things that the
 * data lacks are expected in `engine.missing`, and finished or removed sprites must leave no task
 * behind in `core.te`.
 */
#include "ui/sprite_fixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SpriteTest = SpriteFixture;

// Gives the modules of the visible holders only, in the order of the sprite's list. A sprite keeps
// the holders that a step has no use for and hides them, so the bare list would show leftovers of
// earlier steps.
std::vector<std::string> shownModules(const ASprite& sprite) {
    std::vector<std::string> ids;
    for (const PartHolder* holder : sprite.spriteList()) {
        if (holder->isVisible) ids.push_back(holder->moduleId());
    }
    return ids;
}

TEST_F(SpriteTest, AStepPlacesItsModulesAndHidesSpareHolders) {
    ASprite& sprite = spriteOf("walk");
    sprite.setFrame(1);
    EXPECT_EQ(sprite.contentBounds(), (Rect{11.5, 22, 20, 10}));
    EXPECT_EQ(colorAt({20, 27}), RED);

    sprite.setFrame(2);
    EXPECT_EQ(colorAt({10, 5}), GREEN);
    EXPECT_EQ(colorAt({34, 4}), BLUE);
    // Going back from two modules to one is what leaves a spare holder. Step 3 then shows nothing
    // at all, which is valid data and must not be reported.
    sprite.setFrame(1);
    EXPECT_THAT(shownModules(sprite), ElementsAre("0x1A"));
    sprite.setFrame(3);
    EXPECT_THAT(shownModules(sprite), IsEmpty());
    EXPECT_THAT(engine.missing.all(), IsEmpty());
}

TEST_F(SpriteTest, AShownStepIsRedrawnOnlyByForceOrAfterAnotherSelection) {
    ASprite& sprite = spriteOf("walk");
    EXPECT_TRUE(sprite.setFrame(1));
    // Selecting the animation that is already selected changes nothing, so step 1 still counts as
    // shown and the next `setFrame(1)` has nothing to draw.
    EXPECT_FALSE(sprite.setAnimation("walk"));
    EXPECT_FALSE(sprite.setFrame(1));
    EXPECT_TRUE(sprite.setFrame(1, true));
    // The animation has steps 1 to 3, so 0 and 4 lie just outside at either end.
    EXPECT_FALSE(sprite.setFrame(0));
    EXPECT_FALSE(sprite.setFrame(4));
    EXPECT_TRUE(sprite.setAnimation("flips"));
    EXPECT_TRUE(sprite.setFrame(1));
}

TEST_F(SpriteTest, PartFlagsCombineAndStepFlagsAddUpUntilAPlainStep) {
    ASprite& sprite = spriteOf("flips");
    sprite.setFrame(1);
    const Rect turned = sprite.contentBounds();
    // The corner is compared with a tolerance, since the turn leaves rounding errors in the
    // bounds.
    EXPECT_NEAR((Point{turned.x, turned.y} - Point{100, 100}).length(), 0, 1e-9);
    EXPECT_EQ(colorAt({105, 110}), GREEN);
    EXPECT_EQ(colorAt({105, 130}), RED);

    // The steps must be shown in this order: the flags of step 2 are still in force when step 3
    // adds its own. Step 1 then clears them, which is why its bounds come back as before.
    sprite.setFrame(2);
    sprite.setFrame(3);
    EXPECT_EQ(sprite.contentBounds(), (Rect{-21.5, -12, 20, 10}));
    sprite.setFrame(1);
    EXPECT_EQ(sprite.contentBounds(), turned);
}

TEST_F(SpriteTest, TimeMapsToSteps) {
    ASprite& sprite = spriteOf("walk");
    // A step's end belongs to the next step: the spend time of step 1 already maps to step 2.
    // Times past the end, such as 900 ms in an animation of 200 ms, stay on step 3.
    const std::pair<Millis, int> cases[] = {{0ms, 1},   {66ms, 1},  {sprite.getFrameSpendTime(1), 2},
                                            {134ms, 3}, {900ms, 3}, {sprite.getFrameSpendTime(2), 2}};
    for (const auto& [time, step] : cases) {
        EXPECT_EQ(sprite.getFrameByTime(time), step) << time.count();
    }
    // A step number past the end counts as the last, which gives the length of the whole
    // animation.
    EXPECT_DOUBLE_EQ(sprite.getFrameSpendTime(9).count(), 200);

    sprite.setAnimation("arrow");
    sprite.timescale = 0.01;
    EXPECT_DOUBLE_EQ(sprite.getActualSpendTime(), 0.05);
}

TEST_F(SpriteTest, AStretchedPlayChangesStepOnEveryThirdFrameAndEndsOnce) {
    ASprite& sprite = spriteOf("flips");
    // Spending 0.8 s makes the timescale 2, so the animation takes 0.4 s by itself.
    sprite.setTimeScaleBySpendTime(0.8);
    EXPECT_DOUBLE_EQ(sprite.timescale, 2);

    int frame = 0;
    std::vector<int> changes;
    std::vector<int> ends;
    // Both callbacks read the loop's own `frame`, so they record the frame in which they ran. The
    // first change comes from within `play`, while `frame` is still 0.
    sprite.onFrameChanged = [&](const std::string&, int) { changes.push_back(frame); };
    sprite.play(1, [&] { ends.push_back(frame); });
    // Runs far beyond the end at frame 49, so that a second end would be caught.
    for (frame = 1; frame < 120; ++frame) {
        runFrames(1);
    }
    EXPECT_THAT(changes, ElementsAre(0, 18, 33));
    EXPECT_THAT(ends, ElementsAre(49));
    EXPECT_FALSE(sprite.isPlaying());
}

TEST_F(SpriteTest, TheLoopCountDecidesWhenItIsDone) {
    // A pass of "walk" takes 200 ms, so 950 ms hold four whole passes but not a fifth. A count of
    // 0 plays once, a count of 3 calls back only after the third pass, and `FOREVER` calls back
    // after each one.
    const std::pair<int, std::vector<int>> cases[] = {{0, {1}}, {3, {3}}, {ASprite::FOREVER, {1, 2, 3, 4}}};
    for (const auto& [loop, expected] : cases) {
        ASprite& sprite = spriteOf("walk");
        std::vector<int> doneAfter;
        sprite.play(loop, [&] { doneAfter.push_back(sprite.played()); });
        wait(950ms);
        EXPECT_EQ(doneAfter, expected) << loop;
        // Removing the sprite must also end its tasks, which matters most for the endless play.
        sprite.removeSelf();
        EXPECT_EQ(core.te.liveTaskCount(), 0);
    }
}

TEST_F(SpriteTest, PauseHoldsAPlayAndStopEndsItWithoutTheCallback) {
    ASprite& sprite = spriteOf("walk");
    sprite.play(1, [] { ADD_FAILURE(); });
    sprite.pause();
    wait(1s);
    // A second pause does not stack: the single `resume` below sets the play going again.
    sprite.pause();
    sprite.resume();
    runFrames(6);
    EXPECT_EQ(sprite.currentFrame(), 2);
    // Stopping jumps to the last step. The wait after it gives a late callback the chance to fail
    // the test.
    sprite.stop();
    EXPECT_EQ(sprite.currentFrame(), 3);
    wait(1s);
}

TEST_F(SpriteTest, CallbacksMayChainClearOrRemoveTheirSprite) {
    const Handle<ASprite> chained = spriteOf("walk");
    // The callbacks hold the handle by value, and the handle turns false once the sprite is gone.
    // The last one removes the very sprite whose play is calling it.
    chained->play(1, [chained] {
        chained->setAnimation("flips");
        chained->play(1, [chained] {
            chained->clear();
            chained.remove();
        });
    });
    ASprite& cleared = spriteOf("walk");
    cleared.onFrameChanged = [&cleared](const std::string&, int step) {
        if (step == 2) cleared.clear();
    };
    cleared.play();

    // "walk" takes 200 ms and "flips" 400 ms, so the chain ends at about 600 ms: it is still
    // playing after the first wait and gone after the second.
    wait(400ms);
    EXPECT_TRUE(chained->isPlaying());
    wait(400ms);
    EXPECT_FALSE(chained);
    EXPECT_FALSE(cleared.setFrame(1));
    EXPECT_EQ(core.te.liveTaskCount(), 0);
}

TEST_F(SpriteTest, PlayOnceIsGoneBeforeItsCallbackEvenWithoutTheAnimation) {
    // "dance" is not in the data, yet its callback must still come, exactly once, or a caller that
    // waits for it would hang.
    for (const char* animation : {"walk", "dance"}) {
        int calls = 0;
        playOnce(core, stage, data, {animation}, [&] {
            ++calls;
            EXPECT_EQ(stage.numChildren(), 0U);
        });
        wait(1s);
        EXPECT_EQ(calls, 1) << animation;
    }
    // Asking whether an animation exists reports nothing: "sing" is absent from the list below.
    EXPECT_FALSE(spriteOf("walk").isAnimationExists("sing"));
    EXPECT_THAT(engine.missing.all(), ElementsAre("animation: dance of dat/sprite.jsn"));
}

TEST_F(SpriteTest, AReplacementIsFollowedOneLevelAndOnlyByItsOwnSprite) {
    ASprite& sprite = spriteOf("walk");
    EXPECT_FALSE(sprite.replaceModule("0x2", "0x1a"));
    EXPECT_FALSE(sprite.replaceModuleByName("red", "pink"));
    EXPECT_TRUE(sprite.replaceModuleByName("red", "green"));
    EXPECT_TRUE(sprite.replaceModuleByName("green", "blue"));
    sprite.setFrame(1);
    // Red becomes green and green becomes blue, but a red part shows green (0x2), not blue (0x3),
    // as a replacement is not itself replaced.
    EXPECT_THAT(shownModules(sprite), ElementsAre("0x2"));
    sprite.setFrame(2);
    EXPECT_THAT(shownModules(sprite), ElementsAre("0x3", "0x3"));
    EXPECT_EQ(sprite.getModule(stage, "0X1a")->moduleId(), "0x2");
    EXPECT_EQ(sprite.getModule(stage, "0x99"), nullptr);

    // This sprite uses the same data and still shows red, so replacements belong to the sprite and
    // not to the data.
    ASprite& other = spriteOf("walk");
    other.setFrame(1);
    EXPECT_THAT(shownModules(other), ElementsAre("0x1A"));
}

TEST_F(SpriteTest, ExtraImagesKeepTheirIndexReadUnmirroredAndBob) {
    ASprite& sprite = spriteOf("walk");
    sprite.xScale = -1;
    // An image that cannot be found takes no index, so the next two get 1 and 2. Removing 1 later
    // does not move 2.
    EXPECT_EQ(sprite.addImage("nothing.png"), -1);
    sprite.addImage("halves.png");
    ASSERT_EQ(sprite.addImage("blue.png"), 2);
    EXPECT_TRUE(sprite.removeImage(1));
    EXPECT_FALSE(sprite.removeImage(3));
    EXPECT_EQ(sprite.getImage(1), nullptr);

    Image& image = *sprite.getImage(2);
    // The image's own mirroring cancels that of its sprite, so it reads the right way round.
    EXPECT_EQ(image.xScale, -1);
    image.y = 50;
    sprite.activeImage(2);
    sprite.play();
    std::set<double> places;
    for (int i = 0; i < 60; ++i) {
        runFrames(3);
        places.insert(image.y);
    }
    // The image swings by 1.05 units to either side of the 50 it was given.
    EXPECT_NEAR(*places.begin(), 48.95, 1e-9);
    EXPECT_NEAR(*places.rbegin(), 51.05, 1e-9);
}

TEST_F(SpriteTest, DamagedDataIsReportedAndShowsWhatItCan) {
    writeFile("res/dat/torn.jsn", R"({"images": [)");
    EXPECT_THAT(newSpriteData(core, "dat/torn.jsn")->anim, IsEmpty());

    writeFile("res/dat/odd.jsn", R"({
      "images": [{"filename": "res/blue.png", "w": 8, "h": 8}],
      "modules": {"0x1": {"imageId": 1, "width": 8, "height": 8}, "0x2": {"imageId": 7, "name": "lost"}},
      "frames": {"1": [{"mid": "0x9"}, {"mid": "0x1"}], "2": [{"mid": "0x1"}, {"mid": "0x9", "x": 5}], "3": 4},
      "anim": {"a": [{"fid": 1, "t": 1}, {"fid": "2", "t": 1}, {"fid": "3"}], "b": []}})");
    // Module 0x2 names an image that does not exist, frame 1 an unknown module, and frame 3 is a
    // number instead of a list. A `fid` may be a number or a string, as steps 1 and 2 show.
    data = newSpriteData(core, "dat/odd.jsn");
    EXPECT_THAT(engine.missing.all(),
                ElementsAre("sprite data: dat/torn.jsn", "image of module: 0x2 of dat/odd.jsn",
                            "module: 0x9 of dat/odd.jsn", "frame: 3 of dat/odd.jsn"));

    ASprite& sprite = spriteOf("a");
    EXPECT_FALSE(sprite.isModuleExists("lost"));
    sprite.setFrame(1);
    EXPECT_THAT(shownModules(sprite), ElementsAre("0x1"));
    sprite.setFrame(2);
    EXPECT_FALSE(sprite.setFrame(3));
    // The width is 5 + 8: the entry at x 5 for the unknown 0x9 still counts with the 8 units of
    // module 0x1.
    EXPECT_EQ(sprite.contentBounds(), (Rect{0, 0, 13, 8}));

    const Handle<ASprite> empty = playOnce(core, stage, data, {.animation = "b", .seconds = 1});
    // An animation without steps ends at once, although a second was asked for.
    runFrames(3);
    EXPECT_FALSE(empty);
}

}  // namespace
}  // namespace velmora
