/*
 * Runs particle types and emitters on a real engine, from the parsing of their text records to the
 * names that emitters hold. A manager is set up with one known type, "spark", and the tests then
 * create emitters by type, let virtual time pass and look at the stage, the names and the list of
 * missing things.
 */
#include "ui/aparticle.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/test_platform.h"
#include "ui/particle_type.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The platform is a base class, so its display exists before the `aparticle` member that refers to
// it. The image of 96 by 64 units makes a sheet of three by two cells of 32, which the frame
// numbers below count on.
class ParticleTest : public testing::Test, public TestPlatform {
protected:
    ParticleTest() {
        writeImage("res/spark.png", {96, 64}, {255, 0, 0, 255});
        aparticle.init(Json::parse(R"({"spark": {"imagePath": "res/spark.png", "lifetime": 2000}})"));
    }

    ParticleType parse(Json record) {
        record["imagePath"] = "res/spark.png";
        return ParticleType::parse(display.textures, record);
    }

    ParticleManager aparticle{display};
};

TEST_F(ParticleTest, ReadsSheetAndAnimationTexts) {
    // The texts are damaged on purpose: the extra ":9", the empty field, "odd" without a value and
    // "pace" without a number are passed over, and the fields around them still count.
    const ParticleType type = parse({{"sheetRec", "width:32|height:32:9||numFrames:4|"},
                                     {"animationRec", "frames:3,4,5|time:600|odd|pace:fast"},
                                     {"frames", {9, 9, 9, 9, 2}}});
    // The four frames of the sheet take the places of the first four nines, and the fifth entry
    // stays as given.
    EXPECT_THAT(type.frames, ElementsAre(1, 2, 3, 4, 2));
    EXPECT_EQ(type.SheetInfo, std::vector<Size>(4, {32, 32}));
    EXPECT_THAT(type.AnimationInfo.frames, ElementsAre(3, 4, 5));
    EXPECT_THAT(type.AnimationInfo.numbers, ElementsAre(testing::Pair("time", 600)));

    const ParticleKind kind = type.toKind();
    ASSERT_EQ(kind.frames.size(), 2U);
    // Three cells fit in a row of 96, so the fourth begins the second row at (0, 32).
    EXPECT_EQ(kind.frames[1].area, (Rect{0, 32, 32, 32}));
    EXPECT_EQ(kind.animationTime, 600ms);

    EXPECT_THAT(parse({{"sheetRec", "width:32|height:32"}}).frames, IsEmpty());
    // The count is held to what the image has room for: 3 columns by 2 rows, 6 frames.
    EXPECT_EQ(parse({{"sheetRec", "width:32|height:32|numFrames:1e12"}}).toKind().frames.size(), 6U);
}

TEST_F(ParticleTest, ABurstIsDeletedBeforeItReportsItsEndEvenOfAnUnknownType) {
    for (const char* type : {"spark", "smoke"}) {
        std::vector<std::string> finished;
        const std::string name = aparticle.newOneShotEmitter(type, 0, 0, [&](const EmitterEvent& event) {
            EXPECT_EQ(aparticle.getEmitter(event.name), nullptr);
            finished.push_back(event.name);
        });
        // Longer than the 2 s that a spark lives, so the burst has run out by then.
        wait(3s);
        EXPECT_THAT(finished, ElementsAre(name));
        EXPECT_EQ(stage.numChildren(), 0U);
    }
    EXPECT_THAT(engine.missing.all(), ElementsAre("particle type: smoke"));
}

TEST_F(ParticleTest, AContinuousEmitterRunsUntilItIsDeleted) {
    const std::string name = aparticle.newEmitter("spark", 100, 200);
    wait(15s);
    // Particles live for 2 s, so a steady 24 means about 12 new ones a second.
    EXPECT_NEAR(static_cast<double>(aparticle.getEmitter(name)->particleCount()), 24, 1);
    EXPECT_EQ(colorAt({100, 200}).r, 255);
    aparticle.deleteEmitter(name);
    // Deleting a name that is already gone does nothing.
    aparticle.deleteEmitter(name);
    EXPECT_EQ(stage.numChildren(), 0U);
}

TEST_F(ParticleTest, NamesAreUniqueRunOutAndComeBack) {
    std::set<std::string> names;
    for (int i = 0; i < ParticleManager::MOST_EMITTERS; ++i) {
        names.insert(aparticle.newEmitter("spark", 0, 0));
    }
    EXPECT_EQ(names.size(), 1000U);
    // With all the names taken, the result is an empty name instead of an emitter.
    EXPECT_EQ(aparticle.newOneShotEmitter("spark", 0, 0), "");

    aparticle.deleteEmitter("e7");
    EXPECT_EQ(aparticle.newEmitter("spark", 0, 0), "e7");

    // The emitter goes with its layer and without `deleteEmitter`. As no other name is free, its
    // name is given out again.
    auto& layer = stage.add<Group>();
    layer.insert(*aparticle.getEmitter("e1000"));
    layer.removeSelf();
    EXPECT_EQ(aparticle.newEmitter("spark", 0, 0), "e1000");
}

TEST_F(ParticleTest, ABurstThatGoesUnfinishedLetsGoOfItsNameWhileAContinuousOneWaitsForItsScreen) {
    auto& layer = stage.add<Group>();
    const std::string burst = aparticle.newOneShotEmitter("spark", 0, 0);
    const std::string continuous = aparticle.newEmitter("spark", 0, 0);
    layer.insert(*aparticle.getEmitter(burst));
    layer.insert(*aparticle.getEmitter(continuous));
    layer.removeSelf();
    // The one still held is the continuous emitter: its name counts until `deleteEmitter`, though
    // its layer is gone. The burst gave up its name with the layer.
    EXPECT_EQ(aparticle.heldCount(), 1);
    aparticle.deleteEmitter(continuous);
    EXPECT_EQ(aparticle.heldCount(), 0);
}

}  // namespace
}  // namespace velmora
