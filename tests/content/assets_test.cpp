/*
 * Walks the content tables and asks for the pictures, animations, model parts and sounds they
 * name. Where a lookup can be tested directly, the need... helpers do so and name what is lacking.
 * Other resources are simply loaded, and a failure shows up in engine.missing, which is examined
 * after each test. EXPECT is used throughout the helpers, so one run lists many gaps instead of
 * stopping at the first.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/cst.h"
#include "support/test_widgets.h"

namespace velmora {
namespace {

/// Asks for each picture and sound as the game would; whatever is lacking is reported as missing.
class AssetsTest : public testing::Test, public TestWidgets {
protected:
    Sprites& sprites = widgets.sprites;
    const Tables& tables = mgr_game.tables;

    // The only check for calls whose result is thrown away, such as picture(), audio() and
    // newEmitter(); without it those lines would prove nothing.
    void TearDown() override { EXPECT_THAT(engine.missing.all(), testing::IsEmpty()); }

    void needFrame(const std::string& name) {
        EXPECT_TRUE(sprites.itemsSheet.contains(name)) << "frame \"" << name << '"';
    }
    void needAnimation(const std::string& name, std::string_view file = "sprite_common.jsn") {
        EXPECT_TRUE(sprites.spriteData(file)->anim.contains(name))
            << "animation \"" << name << "\" of " << file;
    }
    // Both sides are needed: the part that is to be replaced and the module that takes its place.
    void needModules(const ModuleReplacements& model, std::string_view file) {
        const auto& modules = sprites.spriteData(file)->moduleMap;
        for (const auto& [part, replacement] : model) {
            EXPECT_TRUE(modules.contains(part) && modules.contains(replacement))
                << part << ':' << replacement;
        }
    }
    // The text is read twice: getMatchRec() gives the settings and the background, and
    // categoryChoices() the tiles of all the choices, so that a tile is checked whichever choice a
    // game takes. Text that cannot be read ends the test through value().
    void needBoard(const std::string& text) {
        const MatchRec board = mgr_game.getMatchRec(text).value();
        core.mgr_res.picture("images/" + board.bg);
        const auto choices = categoryChoices(tinyutils::parseTable(text)).value();
        for (const auto& category : choices) {
            for (const std::string& tile : category) {
                needAnimation(tile);
                needFrame(tile);
            }
        }
        // A board without bombs may leave their names unset, so they are asked for only when bombs
        // are on.
        if (!board.extramatch) return;
        for (const std::string& bomb : {board.b1, board.b2, board.b3})
            needAnimation(bomb);
    }
};

TEST_F(AssetsTest, EveryIconIsOnTheItemSheet) {
    for (const auto& [id, item] : tables.itemsData)
        needFrame(item.icon);
    for (const auto& [id, skill] : tables.skillData)
        needFrame(skill.icon);
    for (const auto& [id, achievement] : tables.achievementData)
        needFrame(achievement.icon);
    for (const auto& [day, reward] : tables.dailyBonusData)
        needFrame(reward.icon);
    // The name is put together from the number, so a rival with medal 2 needs "medal_2"; a new
    // medal in the table needs a new frame.
    for (const auto& [id, rival] : tables.arenaData)
        needFrame(fmt::format("medal_{}", rival.medal));
    for (const Stat stat : ALL_STATS)
        needFrame("icon_" + statName(stat));
    for (const auto& [property, style] : cst::ITEM_DETAIL_DESC_STYLE) {
        if (!style.icon.empty()) needFrame(style.icon);
    }
    // A production may lack any of the three, and only those present need a picture.
    for (const auto& [id, production] : tables.productionData) {
        if (production.material) needFrame(production.material->icon);
        if (production.product) needFrame(production.product->icon);
        if (!production.ui_config.icon.empty()) needFrame(production.ui_config.icon);
    }
    // Read straight from its own data, row by row, rather than through the tables used above.
    forEachRow(core.mgr_res, "dat/usditems.jsn", TableForm::Map,
               [this](const std::string&, const Json& row) { needFrame(json::text(row, "icon")); });
}

TEST_F(AssetsTest, EveryCellNpcSkillAndBoardCanBeDrawn) {
    for (const auto& [id, cell] : tables.mapCellData) {
        // Built only for what it loads. The model is checked separately, and only when the cell
        // names the sprite data in which its modules are to be found.
        sprites.newMapCellLayer(stage, id);
        if (!cell.sprite_dat.empty()) needModules(cell.model, cell.sprite_dat);
    }
    for (const auto& [number, step] : tables.npcData) {
        needFrame(step.portrait);
        needAnimation(step.layer.ani);
    }
    for (const auto& [id, skill] : tables.skillData)
        needAnimation(skill.ani);
    for (const auto& [id, rival] : tables.arenaData)
        needBoard(rival.match_options);
    for (const auto& [id, production] : tables.productionData) {
        for (const std::string& board : production.match_game)
            needBoard(board);
    }
}

TEST_F(AssetsTest, EveryMushroomBringsAllPartsOfASporeling) {
    for (const auto& [id, item] : tables.itemsData) {
        if (!item.isMushroom()) continue;
        needModules(item.model, "sprite_body.jsn");
        // Only the first entry of the assignment is required of each mushroom; its parts must be
        // in the item's own model, not just in the sprite data.
        for (const cst::Names& parts : cst::MUSHROOM_MODEL_ASSIGN.front()) {
            for (const std::string& part : parts)
                EXPECT_TRUE(item.model.contains(part)) << id << ' ' << part;
        }
        // With a suffix "x" the animations are "stand_x" and "attack_x"; without one they are
        // plain "stand" and "attack".
        const std::string ending = item.model_suffix ? "_" + item.model_suffix->suffix : "";
        needAnimation("stand" + ending, "sprite_body.jsn");
        needAnimation("attack" + ending, "sprite_body.jsn");
    }
}

TEST_F(AssetsTest, EveryTuneSoundAndParticleTypeLoads) {
    for (const auto& [id, row] : tables.audioData)
        widgets.effects.audio(id);
    // Those that the screens ask for by name, besides the rows of the audio table.
    for (const char* music : {"loop1", "loop2", "loop3", "loop4", "loop6", "map"})
        EXPECT_TRUE(core.mgr_res.loadStream(fmt::format("audio/m_{}.mp3", music))) << music;
    // A sound that a screen starts to ask for by name has to be added to this list, as no table
    // leads to it.
    for (const char* sound :
         {"aurora", "buildfinished", "burst", "click", "collect", "defeat", "error", "explode", "failed",
          "heal", "hit_2", "jump", "logo", "pop", "skillready", "victory", "win"})
        EXPECT_TRUE(core.mgr_res.loadSound(fmt::format("audio/s_{}.mp3", sound))) << sound;
    for (const char* type : {"click_eff", "flame_spark", "greenfog", "spore_drift", "firefly"}) {
        ui.aparticle.newEmitter(type, 0, 0);
    }
}

}  // namespace
}  // namespace velmora
