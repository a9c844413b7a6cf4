#include <gmock/gmock.h>

#include "support/test_widgets.h"
#include "widgets/spr_player.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ItemSpriteTest, ShowsTheNamedFrameOrReportsItAndShowsTheStandIn) {
    TestWidgets rig;
    const ItemSheet& sheet = rig.widgets.sprites.itemsSheet;
    ItemSprite& sprite = rig.widgets.sprites.newItemSprite(rig.stage, "");
    EXPECT_EQ(sprite.picture().area, sheet.getSheet()->frames.at(0));
    sprite.change("acorn");
    // An empty name leaves the frame as it is, so the acorn stays. On a new sprite it means the
    // first frame of the sheet, as checked above.
    sprite.change("");
    EXPECT_EQ(sprite.frame(), sheet.getFrameIndex("acorn"));
    sprite.change("absent");
    EXPECT_EQ(sprite.frame(), sheet.getFrameIndex("unknow"));
    EXPECT_THAT(rig.engine.missing.all(), ElementsAre("frame: absent"));
}

TEST(ItemSpriteTest, ADamagedFrameTableIsReportedAndDrawsNothing) {
    // The JSON breaks off after the key, so the table cannot be parsed. The sprite is still
    // created, but its picture is empty.
    TestWidgets rig(Fixtures{{"images/texture_items.jsn", "{\"names\": "}});
    EXPECT_FALSE(rig.widgets.sprites.newItemSprite(rig.stage, "acorn").picture());
    EXPECT_THAT(rig.engine.missing.all(), testing::Contains("frame table: images/texture_items.jsn"));
}

TEST(MapCellLayerTest, ShowsTheGroundAndAStillOrPlayingSprite) {
    // Cell 1 names no sprite and shows bare ground. Cell 2 has a loop of 0 and stays on its frame
    // 3, while cell 3 leaves both out and plays.
    TestWidgets rig(Fixtures{{"dat/map_cell.jsn", R"({
        "1": {"terrain_id": "hex_grass", "sprite_dat": ""},
        "2": {"terrain_id": "hex_soil", "sprite_dat": "sprite_map.jsn", "sprite_ani": "lorry_1_work",
              "sprite_loop": 0, "sprite_frame": 3, "sprite_offx": 2, "sprite_offy": -5},
        "3": {"terrain_id": "hex_soil", "sprite_dat": "sprite_map.jsn", "sprite_ani": "lorry_1"}})"}});
    Sprites& sprites = rig.widgets.sprites;
    const MapCellLayer& bare = sprites.newMapCellLayer(rig.stage, 1);
    EXPECT_EQ(bare.terrainSprite->imageName(), "hex_grass");
    EXPECT_FALSE(bare.sprite);

    const MapCellLayer& still = sprites.newMapCellLayer(rig.stage, 2);
    const MapCellLayer& playing = sprites.newMapCellLayer(rig.stage, 3, Terrain::Without);
    // Long enough for a playing sprite to move on, so that frame 3 afterwards shows that the
    // second cell really stands still.
    rig.wait(300ms);
    EXPECT_EQ(still.sprite->currentFrame(), 3);
    EXPECT_EQ(still.sprite->position(), (Point{2, -5}));
    EXPECT_FALSE(playing.terrainSprite);
    EXPECT_TRUE(playing.sprite->isPlaying());
    // Both cells name the same file and must share one loaded copy of its data.
    EXPECT_EQ(playing.sprite->data, still.sprite->data);

    EXPECT_EQ(sprites.newMapCellLayer(rig.stage, 9).numChildren(), 0);
    EXPECT_THAT(rig.engine.missing.all(), ElementsAre("map cell: 9"));
}

TEST(PortraitTest, IsAFrameAModelOrTheStandIn) {
    TestWidgets rig(Fixtures{{"dat/npc.jsn", R"([{"npc": "a", "potrait_icon": "guide"},
                                                 {"npc": "b", "potrait_model": "hat:hat_5"}])"}});
    const Sprites& sprites = rig.widgets.sprites;
    EXPECT_EQ(dynamic_cast<ItemSprite&>(sprites.getPotrait(rig.stage, 1)).imageName(), "guide");
    EXPECT_EQ(dynamic_cast<ItemSprite&>(sprites.getPotrait(rig.stage, 3)).imageName(), "unknow");
    const auto& face = dynamic_cast<ASprite&>(sprites.getPotrait(rig.stage, 2));
    EXPECT_EQ(face.getReplacedModuleId(face.data->moduleMap.at("hat")), face.data->moduleMap.at("hat_5"));
    EXPECT_EQ(face.currentFrame(), 1);
}

class SporelingSpriteTest : public testing::Test, public TestWidgets {
protected:
    SporelingSprite& make(IdList mushrooms) {
        return stage.add<SporelingSprite>(widgets, std::move(mushrooms));
    }
};

TEST_F(SporelingSpriteTest, TheSortedMushroomsAndTheirSumShareTheParts) {
    // Given out of order on purpose. Sorted, they are 1_2, 1_5 and 2_3: the leg and arm then carry
    // the 2 of the first, the body and cape the 5 of the second.
    const SporelingSprite& sporeling = make({"mushroom_2_3", "mushroom_1_5", "mushroom_1_2"});
    const ModuleReplacements expected{{"leg", "leg_2"},   {"arm", "arm_2"},           {"body", "body_5"},
                                      {"cape", "cape_5"}, {"shoulder", "shoulder_9"}, {"head", "head_9"},
                                      {"hat", "hat_9"}};
    EXPECT_EQ(sporeling.model(), expected);
    const auto& modules = sporeling.sprite.data->moduleMap;
    EXPECT_EQ(sporeling.sprite.getReplacedModuleId(modules.at("hat")), modules.at("hat_9"));
}

TEST_F(SporelingSpriteTest, AWandArmCastsAndAnAttackEndsInStanding) {
    SporelingSprite& sporeling = make({"mushroom_1_2", "mushroom_1_2", "mushroom_1_2"});
    std::vector<std::string> playingAtEachCall;
    // Records the animation at the moment of the call, which shows that the sporeling is already
    // standing again when the callback runs.
    sporeling.attack([&] { playingAtEachCall.push_back(sporeling.sprite.currentAniName()); });
    EXPECT_EQ(sporeling.sprite.currentAniName(), "attack_cast");
    wait(4s);
    EXPECT_THAT(playingAtEachCall, ElementsAre("stand_cast"));

    sporeling.setByMushrooms({"mushroom_1_1", "mushroom_1_1", "mushroom_1_1"});
    sporeling.stand();
    EXPECT_EQ(sporeling.sprite.currentAniName(), "stand");
    sporeling.setScale(2);
    sporeling.setDir(Facing::Left);
    // Facing left twice must not turn it back: the direction sets the sign of xScale and keeps the
    // size, hence -2.
    sporeling.setDir(Facing::Left);
    EXPECT_EQ(sporeling.xScale, -2);
}

TEST_F(SporelingSpriteTest, DamagedRecordsAndAbsentAnimationsNeverStallADuel) {
    EXPECT_THAT(make({}).model(), IsEmpty());
    SporelingSprite& sporeling = make({"x", "mushroom_-4_1e99", "", "mushroom_1_1"});
    // No animation has this suffix, so there is nothing whose end could be awaited. The callback
    // still has to come within two frames, or whoever waits for the attack would wait forever.
    sporeling.setSuffix("absent");
    bool done = false;
    sporeling.attack([&] { done = true; });
    runFrames(2);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace velmora
