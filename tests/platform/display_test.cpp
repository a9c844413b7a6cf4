/*
 * Checks the display tree and what it draws. Tests build objects on the stage, then read back
 * their bounds, single colours, whole frames or the batches of a canvas, and move the clock on
 * where something is animated. Positions are in units while frames are in pixels, two to a unit,
 * so the point (15, 50) is read at pixel (30, 100). Pictures are written as files first and loaded
 * by name, as the game would load them.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/display/image.h"
#include "platform/display/particles.h"
#include "platform/display/shapes.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;

constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};
// Opaque black, which is what a frame shows where nothing was drawn. It also serves as the hiding
// half of a mask.
constexpr Pixel NOTHING{0, 0, 0, 255};

// Allows a difference of 2 in each channel, for blended colours that may be rounded either way.
// Alpha is not compared.
MATCHER_P(IsAbout, color, "") {
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

struct DisplayTest : testing::Test, TestPlatform {
    /// 20 by 10 units: a left half and a right half.
    TexturePtr halves(const std::string& name, Pixel left, Pixel right) {
        // 40 by 20 pixels make 20 by 10 units, so the halves meet at pixel 20, which is the
        // picture's centre.
        Bitmap bitmap = Bitmap::filled(40, 20, left);
        for (int y = 0; y < bitmap.height; ++y) {
            std::fill_n(&bitmap.at(20, y), 20, right);
        }
        writeBitmap(name, bitmap);
        return display.textures.load(name);
    }
};

TEST_F(DisplayTest, BoundsFollowAnchorScaleRotationAndParents) {
    auto& group = stage.add<Group>();
    EXPECT_EQ(group.localBounds(), std::nullopt);
    auto& image = group.add<Image>(halves("a.png", RED, GREEN));
    EXPECT_EQ(image.drawnBounds(), (Rect{-10, -5, 20, 10}));

    // Puts the origin at the bottom left, so the picture covers x 0 to 20 and y -10 to 0. Scaling
    // by -2 gives x -40 to 0, and the move by 5 gives the -35 and -5 expected below, while `width`
    // stays unscaled.
    image.setAnchorPoint(0, 1);
    image.moveTo({5, 5});
    image.xScale = -2;
    EXPECT_EQ(image.drawnBounds(), (Rect{-35, -5, 40, 10}));
    EXPECT_EQ(image.width(), 20);

    // A hidden child must not widen its group; otherwise the drawn width below would not be 10.
    group.add<RectShape>(Rect{0, 0, 500, 500}).isVisible = false;
    group.moveTo({100, 200});
    group.rotation = 90;
    EXPECT_NEAR(group.drawnWidth(), 10, 1e-9);
    // A quarter turn makes the picture's x run down the screen, so its left edge at -35 ends up at
    // 200 - 35 = 165.
    EXPECT_NEAR(image.contentBounds().y, 165, 1e-9);
    EXPECT_NEAR((image.contentToLocal(image.localToContent({3, 4})) - Point{3, 4}).length(), 0, 1e-9);
}

TEST_F(DisplayTest, ChildrenCanBeReorderedAndMovedButNotIntoThemselves) {
    auto& group = stage.add<Group>();
    auto& inner = group.add<Group>();
    auto& second = group.add<Group>();
    auto& third = stage.add<Group>();
    group.insert(third);
    inner.toFront();
    third.toBack();
    // Refused, because `group` is the parent of `inner` and the tree would become a loop. The
    // order by then is the result of three steps: second, third, inner after `toFront`, then
    // third, second, inner after `toBack`.
    inner.insert(group);
    EXPECT_THAT(group.children(), ElementsAre(&third, &second, &inner));
    EXPECT_THAT(stage.children(), ElementsAre(&group));
}

TEST_F(DisplayTest, AnObjectMayRemoveItsOwnGroupFromItsOwnListener) {
    const int before = display.objectCount();
    auto& group = stage.add<Group>();
    auto& box = group.add<RectShape>(Rect{0, 0, 50, 50});
    Handle<RectShape> handle = box;
    Handle<Group> orphan;
    // The box does not consume the touch, so it would go on to this listener if the group were
    // still in the tree.
    group.onTouch = [](const TouchEvent&) -> bool {
        throw std::logic_error("a removed group heard a touch");
    };
    box.onTouch = [&](const TouchEvent&) {
        group.removeSelf();
        // Removing twice does no harm, and the box can still be changed while its own listener
        // runs. A child added to the removed group is gone as well by the time the tap is over.
        group.removeSelf();
        box.x += 1;
        orphan = group.add<Group>();
        return false;
    };
    tap({10, 10});
    EXPECT_FALSE(handle);
    EXPECT_FALSE(orphan);
    runFrames(1);
    // The handles are empty right after the tap, but the object count is compared only once a
    // frame has run.
    EXPECT_EQ(display.objectCount(), before);
    EXPECT_THROW(handle->x = 0, std::logic_error);
}

TEST_F(DisplayTest, PaintPassesFromGroupsToPixels) {
    using Dress = void (*)(Group&);
    // The point read is (45, 50), in the left half of a picture that covers x 40 to 60, over a
    // grey of 50. Half alpha gives (200 + 50) / 2 = 125 for red, and Multiply gives 200 * 50 / 255
    // = 39. Mirroring or turning by 170 degrees brings the green half there, and the clip leaves
    // only x 50 to 60, so the grey shows.
    const std::pair<Dress, Pixel> cases[] = {
        {[](Group&) {}, {200, 100, 0}},
        {[](Group& group) { group.alpha = 0.5; }, {125, 75, 25}},
        {[](Group& group) {
             group.tint = {0.5, 1, 1};
         },
         {100, 100, 0}},
        {[](Group& group) { group.grayscale = true; }, {119, 119, 119}},
        {[](Group& group) { group.blendMode = BlendMode::Add; }, {250, 150, 50}},
        {[](Group& group) { group.blendMode = BlendMode::Multiply; }, {39, 20, 0}},
        {[](Group& group) { group.isVisible = false; }, {50, 50, 50}},
        {[](Group& group) { group.xScale = -1; }, GREEN},
        {[](Group& group) { group.rotation = 170; }, GREEN},
        {[](Group& group) {
             group.clip = Rect{0, -5, 10, 10};
         },
         {50, 50, 50}},
    };
    stage.add<RectShape>(Rect{0, 0, 100, 100}, Color::bytes(50, 50, 50));
    const TexturePtr texture = halves("a.png", {200, 100, 0, 255}, GREEN);
    for (const auto& [dress, expected] : cases) {
        auto& group = stage.add<Group>();
        group.moveTo({50, 50});
        group.add<Image>(texture);
        dress(group);
        EXPECT_THAT(colorAt({45, 50}), IsAbout(expected)) << "expected " << expected;
        // Each case needs the bare background, as a group left behind would blend into the next
        // one.
        group.removeSelf();
    }
}

TEST_F(DisplayTest, AMaskHidesWhatLiesUnderItsBlack) {
    auto& image = stage.add<Image>(halves("a.png", RED, GREEN));
    image.moveTo({50, 50});
    image.setMask(halves("mask.png", NOTHING, {255, 255, 255, 255}));
    EXPECT_EQ(colorAt({45, 50}), NOTHING);
    EXPECT_EQ(colorAt({55, 50}), GREEN);
    image.setMask(nullptr);
    EXPECT_EQ(colorAt({45, 50}), RED);
}

TEST_F(DisplayTest, ShapesHaveRoundCornersStrokesAndEvenFills) {
    auto& card = stage.add<RectShape>(Rect{10, 10, 60, 40}, Color{1, 0, 0, 0.5}, 15);
    card.stroke = {4, {0, 1, 0}};
    stage.add<Line>(std::vector<Point>{{100, 10}, {140, 50}}, Stroke{4, {1, 0, 0}});
    // The corner's circle has its centre at (25, 25), about 20.5 units from this point, which is
    // beyond the radius of 15 plus half the stroke.
    EXPECT_EQ(colorAt({10.5, 10.5}), NOTHING);
    EXPECT_EQ(colorAt({40, 10}), GREEN);
    EXPECT_EQ(colorAt({120, 30}), RED);
    EXPECT_EQ(colorAt({130, 20}), NOTHING);
    const Bitmap frame = shoot();
    // Row 60 is y 30, and the columns run from x 15 to 65, inside the stroke. Half red over black
    // gives 128; a gap between the pieces of the fill would read 0 and an overlap about 191.
    for (int x = 30; x < 130; ++x) {
        ASSERT_THAT(frame.at(x, 60), IsAbout(Pixel{128, 0, 0})) << "a seam at " << x;
    }
}

TEST_F(DisplayTest, PicturesShareADrawCallOnlyWhereThatChangesNothing) {
    const TexturePtr red = halves("red.png", RED, RED);
    const TexturePtr green = halves("green.png", GREEN, GREEN);
    for (const double y : {20, 50, 80}) {
        stage.add<Image>(red).moveTo({20, y});
        stage.add<Image>(green).moveTo({30, y});
    }
    // This red picture overlaps the green one at (30, 80) and must be drawn after it, so it cannot
    // join the first red batch. The others can be drawn as all reds, then all greens, because the
    // rows do not touch.
    stage.add<Image>(red).moveTo({40, 80});
    Canvas canvas;
    display.draw(canvas);
    EXPECT_EQ(canvas.batches().size(), 3);

    const Bitmap frame = shoot();
    EXPECT_EQ(frame.at(30, 100), RED);
    EXPECT_EQ(frame.at(50, 100), GREEN);
    EXPECT_EQ(frame.at(70, 160), RED);
}

TEST_F(DisplayTest, SpritesOfOneSheetShareADrawCallAndShowExactlyTheirFrame) {
    const auto sheet =
        std::make_shared<ImageSheet>(ImageSheet::grid(halves("a.png", RED, GREEN), {10, 10}, 99));
    auto& sprite =
        stage.add<FrameSprite>(sheet, FrameSequence{.frames = {2, 1}, .time = 200ms, .loopCount = 2});
    // The position is off the pixel grid on purpose: the sprite must still fill exactly 20 by 20
    // pixels of pure green, with no red from the neighbouring frame.
    sprite.moveTo({20.3, 20});
    stage.add<Image>(sheet->frame(1)).moveTo({100, 100});
    stage.add<Image>(sheet->frame(1)).moveTo({-100, 0});
    Canvas canvas;
    display.draw(canvas);
    EXPECT_EQ(canvas.batches().size(), 1);
    // Four vertices for each of the two pictures on the screen; the third, at x -100, adds none.
    EXPECT_EQ(canvas.vertices().size(), 8) << "what is off the screen costs nothing";
    EXPECT_EQ(std::ranges::count(shoot().pixels, GREEN), 20 * 20);

    int ends = 0;
    sprite.play([&ends] { ++ends; });
    std::vector<int> shown;
    for (int step = 0; step < 5; ++step) {
        wait(100ms);
        shown.push_back(sprite.frame());
    }
    // Two frames share 200 ms, so two loops take about 400 ms. The five steps run past that, and
    // the sprite rests on 2, the first frame of its sequence.
    EXPECT_THAT(shown, ElementsAre(2, 1, 2, 2, 2));
    EXPECT_EQ(ends, 1);
}

TEST_F(DisplayTest, ALargePictureTurnsWhole) {
    writeImage("res/large.png", {800, 800}, GREEN);
    auto& image = stage.add<Image>(display.textures.load("res/large.png"));
    image.moveTo(display.centre());
    image.rotation = 37;
    const Bitmap frame = shoot();
    // The turned picture still covers the whole screen, so a single pixel of another colour means
    // that part of it was lost.
    EXPECT_EQ(std::ranges::count(frame.pixels, GREEN), std::ssize(frame.pixels));
}

TEST_F(DisplayTest, APictureTurnsAndMirrorsInEveryQuarter) {
    Bitmap marked = Bitmap::filled(40, 20, RED);
    for (int y = 0; y < 10; ++y) {
        std::fill_n(&marked.at(0, y), 20, GREEN);
    }
    writeBitmap("res/marked.png", marked);
    auto& image = stage.add<Image>(display.textures.load("res/marked.png"));
    image.moveTo({50, 50});
    for (const double degrees : {0, 90, 180, 270}) {
        for (const double mirror : {1, -1}) {
            image.rotation = degrees;
            image.xScale = mirror;
            // Only the top left quarter is green, and (-5, -2.5) is its centre. The point is
            // turned and mirrored along with the picture, so the same colour is expected all eight
            // times.
            EXPECT_EQ(colorAt(image.localToContent({-5, -2.5})), GREEN) << degrees << " " << mirror;
        }
    }
}

TEST_F(DisplayTest, BadImagesAreNotedAndDrawNothing) {
    writeImage("whole.png", {10, 10});
    writeFile("cut.png", readFile(directories().resource / "whole.png")->substr(0, 40));
    writeFile("words.png", "this is certainly not a picture");
    // A missing file, a file that is no image, a path that leads out of the directory and an image
    // cut off after 40 bytes. The third names a whole image and is refused all the same.
    for (const char* name : {"absent.png", "words.png", "../resource/whole.png", "cut.png"}) {
        stage.add<Image>(display.textures.load(name));
    }
    EXPECT_EQ(colorAt({1, 1}), NOTHING);
    EXPECT_THAT(engine.missing.all(), ElementsAre("image: absent.png", "image: words.png",
                                                  "image: ../resource/whole.png", "image: cut.png"));
}

TEST_F(DisplayTest, ABurstEndsOnceAndALoopKeepsItsRate) {
    // Density multiplies the rate: the burst emits 3 * 2 = 6 particles, and the loop 10 * 2 a
    // second, of which 10 are alive at a time with a lifetime of 500 ms. The alpha that is not a
    // number must not spoil the rest.
    const auto settings = ParticleSettings::fromJson({{"density", 2},
                                                      {"lifetime", 500},
                                                      {"speed", 100},
                                                      {"direction", 90},
                                                      {"directionSpread", 0},
                                                      {"alpha", "x"}});
    const auto kind = std::make_shared<ParticleKind>(ParticleKind{settings, {halves("a.png", RED, RED)}});
    auto& burst = stage.add<ParticleEmitter>(kind, Emission{.rate = 3});
    auto& loop = stage.add<ParticleEmitter>(kind, Emission{.rate = 10, .loop = true});
    int ends = 0;
    burst.onEnded = loop.onEnded = [&ends] { ++ends; };
    // Keeps the burst away from the loop, which stays at the origin, so that the colours read
    // below belong to the burst.
    burst.moveTo({100, 100});

    wait(200ms);
    EXPECT_EQ(burst.particleCount(), 6);
    EXPECT_EQ(colorAt({100, 100}), NOTHING);
    // At 100 units a second the particles are 20 units to the right after 200 ms, and have left
    // their starting point clear.
    EXPECT_EQ(colorAt({120, 100}), RED);
    wait(3s);
    // Both emitters count into `ends`, so 1 means that the burst ended once and the loop did not
    // end.
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(loop.particleCount(), 10, 1);
}

}  // namespace
}  // namespace velmora
