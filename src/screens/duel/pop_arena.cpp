/*
 * Draws the medal and a grid of the rivals of its tier, and starts a duel when the next rival is
 * tapped. The list is rebuilt from the ladder each time, with a rival's place compared to the
 * current one to tell cleared, next and locked apart. If the ladder reports an upgrade, the list
 * is taken away again and comes back only after a chain of animations. That chain can be cut short
 * at any step by closing.
 */
#include "screens/duel/pop_arena.h"

#include "game/arena.h"
#include "screens/duel/duel_params.h"

namespace velmora {

namespace {

constexpr double MEDAL_SCALE = 1.5;
constexpr int TILES_A_ROW = 4;
constexpr double TILE_STEP = 75;
constexpr Point FIRST_TILE{-115, -80};
constexpr double SPARK_SCALE = 2;
constexpr double GROWN_SCALE = 2;

std::string medalCaption(const LanguageManager& mgr_lang, int tier) {
    const std::string key = "caption.medal_" + std::to_string(tier);
    // Empty for a tier without a caption, which is how showMedal() recognises the top medal: if
    // captions ended at medal_5, tier 5 would ask for medal_6 and get an empty text.
    return mgr_lang.stringExists(key) ? mgr_lang.getString(key) : "";
}

}  // namespace

void ArenaOverlay::create() {
    popUp("pop_arena.tui");
    on("btnClose", [this] {
        // Otherwise the celebration's callbacks could go on to rebuild the list of an overlay that
        // is closing.
        stopUpgrade();
        close();
    });
    ArenaLadder ladder(mgr_game);
    const int tier = ladder.medal();
    showMedal(tier);
    updateList(tier);
    if (ladder.takeUpgrade()) upgrade();
}

void ArenaOverlay::showMedal(int tier) {
    // upgrade() shows the medal a second time, so the earlier icon has to go first.
    medalIcon.remove();
    ItemSprite& medal = sprites.newItemSprite(group("layerMedal"), "medal_" + std::to_string(tier));
    medal.setScale(MEDAL_SCALE);
    medalIcon = medal;
    label("lblMedal").setText(medalCaption(mgr_lang, tier));
    const std::string next = medalCaption(mgr_lang, tier + 1);
    label("lblNextMedal").setTextParams(next);
    // The top medal has none after it.
    element("lblNextMedal").isVisible = !next.empty();
}

void ArenaOverlay::updateList(int tier) {
    for (const Handle<TuiObject>& tile : challengeList)
        tile.remove();
    challengeList.clear();
    const ArenaLadder ladder(mgr_game);
    const int current = ladder.current();
    int index = 1;
    for (const ArenaRec* rival : ladder.challenges(tier))
        addTile(*rival, index++, current);
}

void ArenaOverlay::addTile(const ArenaRec& rival, int index, int current) {
    const DuelParams duel{.arenaId = rival.id, .index = index};
    TuiObject& tile =
        mgr_tui.load(group("layerMain"), "ui_arena_item.tui", [this, duel](const TuiEvent& event) {
            if (!event.endedOn("btnArenaItem")) return true;
            effects.addClickEffect(event.point);
            scenes.go("scn_match_duel", fade(300ms), duel);
            return true;
        });
    // Places count from 1: the sixth rival falls in column 1 of row 1, at x = 75 - 115 = -40 and y
    // = 75 - 80 = -5.
    const int column = (index - 1) % TILES_A_ROW;
    const int row = (index - 1) / TILES_A_ROW;
    tile.moveTo({column * TILE_STEP + FIRST_TILE.x, row * TILE_STEP + FIRST_TILE.y});
    // The rival to fight next is a button that carries its own number and swords, and dips with them.
    const bool isNext = index == current;
    TuiButton& next = tile.button("btnArenaItem");
    next.label("lblLevel").setText(index);
    next.isVisible = isNext;
    TuiText& number = tile.label("lblLevel");
    number.setText(index);
    number.isVisible = !isNext;
    // With current at 3, tiles 1 and 2 are cleared, 3 is the button and the later ones are locked.
    tile.element("sprLock").isVisible = current < index;
    tile.element("sprCleared").isVisible = index < current;
    challengeList.push_back(tile);
}

void ArenaOverlay::upgrade() {
    mgr_audio.playSound("win");
    for (const Handle<TuiObject>& tile : challengeList)
        tile.remove();
    challengeList.clear();
    const int tier = ArenaLadder(mgr_game).medal();
    TuiObject& top = group("layerTop");
    const TuiObject& medal = group("layerMedal");
    spark = sprites.newASprite(top, "sprite_common.jsn");
    // The spark is a child of layerTop, so the medal's place is converted into that layer's
    // coordinates, before the layer starts to grow.
    spark->moveTo(top.contentToLocal(medal.localToContent()));
    spark->setScale(SPARK_SCALE);
    spark->isVisible = false;
    showMedal(tier);
    // Growing, spark, shrinking and list follow one another through their end callbacks. growth
    // holds the transition under way, so that stopUpgrade() can cancel it.
    growth =
        transitionSP::to(top, {{.time = 200ms, .xScale = GROWN_SCALE, .yScale = GROWN_SCALE}}, [this, tier] {
            if (!spark) return;
            spark->isVisible = true;
            spark->setAnimation("circle_spark");
            spark->play(1, [this, tier] {
                spark.remove();
                growth = transitionSP::to(group("layerTop"), {{.time = 200ms, .xScale = 1, .yScale = 1}},
                                          [this, tier] { updateList(tier); });
            });
        });
}

void ArenaOverlay::stopUpgrade() {
    // Cancelled first, so that the transition cannot lead on to a further step while the rest is
    // put back.
    transitionSP::cancel(growth);
    spark.remove();
    group("layerTop").setScale(1);
}

}  // namespace velmora
