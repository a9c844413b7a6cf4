/*
 * Checks what the resource manager reads, what it keeps loaded and what it notes as missing, using
 * files that each test writes before start(). The sheet buffer and the beat table are tested here
 * too. Misses are compared with engine.missing as a complete ordered list, so one entry too many
 * or too few fails the test.
 */
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "core/mgr_beat.h"
#include "core/tinyutils.h"
#include "core_fixture.h"
#include "platform/display/image.h"

namespace velmora {
namespace {

using testing::ElementsAre;

using ResourceTest = CoreFixture;

TEST_F(ResourceTest, ReadsPlainAndScrambledJsonAndNothingOutside) {
    writeResource("plain.jsn", "[1]");
    writeResource("scrambled.jsn", enc::toStored("\xEF\xBB\xBF[1]"));
    writeResource("broken.jsn", "[1");
    writeFile("outside.jsn", "[1]");
    start();
    for (const char* name : {"plain.jsn", "scrambled.jsn"}) {
        EXPECT_EQ(core->mgr_res.readObjfromFile(name).value(), Json::array({1})) << name;
    }
    // outside.jsn exists and holds valid JSON, so only its place outside the resource folder can
    // be the reason for refusing it.
    for (const char* name : {"broken.jsn", "absent.jsn", "../outside.jsn", ""}) {
        EXPECT_FALSE(core->mgr_res.readObjfromFile(name)) << name;
    }
}

TEST_F(ResourceTest, TextureStaysLoadedUntilTheCacheIsCleared) {
    writeImage("res/images/coin.png", Size{8, 6});
    start();
    // Drops what start() printed, so that the comparison below sees only the two loads.
    console.str("");
    for (int i = 0; i < 2; ++i) {
        Image* image = core->mgr_res.newImage(stage, "", "images/coin.png");
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width(), 8);
        image->removeSelf();
        wait(FRAME_TIME);
    }
    // One line for two loads: the second came from the cache, although the first image had been
    // gone for a frame.
    EXPECT_EQ(console.str(), "images/coin.png cached!\n");
    EXPECT_GT(display.textures.memoryUsed(), 0U);
    core->mgr_res.clearCache();
    EXPECT_EQ(display.textures.memoryUsed(), 0U);

    EXPECT_FALSE(core->mgr_res.newImage(stage, "images/absent.png"));
    EXPECT_THAT(engine.missing.all(), ElementsAre("image: res/images/absent.png"));
}

TEST_F(ResourceTest, SheetFrameComesFromTheCurrentLanguagesImage) {
    writeResource("images/words_.jsn", R"({"names": {"go": 2, "stray": 3}, "options": {"frames": [
        {"x": 0, "y": 0, "width": 4, "height": 4}, {"x": 4, "y": 1, "width": 6, "height": 3}]}})");
    writeImage("res/images/words_zh_t.png", Size{12, 4});
    device.facts.language = "zh-TW";
    start();
    // Frames count from one: go is 2 and gives the second rectangle, while stray is 3, past the
    // last frame.
    EXPECT_EQ(core->mgr_res.picture("images/words_.jsn", "go").area, (Rect{4, 1, 6, 3}));
    EXPECT_FALSE(core->mgr_res.picture("images/words_.jsn", "stray"));

    core->mgr_settings.set("lang", "en");
    core->mgr_lang.init();
    EXPECT_FALSE(core->mgr_res.picture("images/words_.jsn", "go"));
    EXPECT_THAT(engine.missing.all(),
                ElementsAre("frame: stray of images/words_.jsn", "image: res/images/words_en.png"));
}

TEST_F(ResourceTest, BufferedSheetKeepsItsFirstOptions) {
    writeImage("res/grid.png", Size{8, 8});
    tinyutils::SheetBuffer buffer(display.textures);
    buffer.newImageSheetBuffer("res/grid.png", {{"width", 4}, {"height", 4}, {"numFrames", 3}});
    // The empty options have no effect, since the sheet is already cut. Of the 4 by 4 frames in
    // the 8 by 8 image, the third begins the second row at 0, 4.
    EXPECT_EQ(buffer.newImageSheetBuffer("res/grid.png", {})->frame(3).area, (Rect{0, 4, 4, 4}));
}

TEST_F(ResourceTest, BeatLiesBetweenItsNeighbours) {
    writeResource("dat/percent.jsn", "[0.29, 0.31, 0.41]");
    start();
    BeatManager mgr_beat(core->mgr_res, engine.random);
    mgr_beat.init();
    EXPECT_EQ(mgr_beat.getBeat(1, 5), 0);
    // 0.29 * 100 lies just under 29 in floating point, so truncating would give 28.
    EXPECT_EQ(mgr_beat.getBeat(2, 5), 29);
    EXPECT_EQ(mgr_beat.getBeat(6, 5), 41);
    EXPECT_EQ(mgr_beat.getBeat(99, 5), 41);
    for (int i = 0; i < 200; ++i) {
        // 31 may move halfway towards its neighbours 29 and 41: from 30, not included, to 36,
        // included.
        EXPECT_THAT(mgr_beat.getBeat(3, 5), testing::AllOf(testing::Gt(30), testing::Le(36)));
    }
}

}  // namespace
}  // namespace velmora
