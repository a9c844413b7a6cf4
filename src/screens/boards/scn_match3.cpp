/*
 * Runs a level board from its record to its result. The record is adjusted first, because the
 * board, the goals and the starting stats are all built from it; startGame() then sets the board
 * going. From there the board's events drive the game: matched groups add to the totals and may
 * win at once, while each rest costs a move and may end the game. Winning and running out of moves
 * both pass through finishGame(), whose flag makes later board events count for nothing.
 */
#include "screens/boards/scn_match3.h"

#include "screens/boards/add_board.h"
#include "screens/boards/pop_tutorial.h"
#include "screens/won_run.h"

namespace velmora {

namespace {

/// Gives every new player the same first board.
constexpr int TUTORIAL_SEED = 8;
constexpr double FAILED_ANIMATION_SECONDS = 1.2;

}  // namespace

void LevelBoardScene::create() {
    options = paramsOr<MatchRec>();
    if (options.categories.empty()) {
        core.log.error({"No board to play"});
        scenes.go("scn_map");
        return;
    }
    // Has to come before addBoard() and goalsOf(), which are handed the changed options.
    adjustRecord();

    mgr_audio.playMusic("loop2");
    load("scn_match3.tui");
    stretchOverScreen(image("sprBG"));
    group("layerFinished").isVisible = false;
    element("sprDenyBomb").isVisible = !options.extramatch;

    ge = addBoard(group("layerGame"), widgets, options,
                  [this](const BoardEvent& event) { onBoardEvent(event); });
    // The board's first rest, after its opening drop, counts like the end of a move.
    setRoundLeft(options.rounds + 1);
    goals = goalsOf(options);
    showGoals(*layout, sprites, goals);
    setUpStats();
    itemBar = group("layerList").add<ItemBar>(widgets, *ge, ItemBarRules{.addMove = [this] {
                                                  setRoundLeft(roundLeft + 1);
                                              }});
    bindButtons();
    mgr_game.sum("match");
}

void LevelBoardScene::adjustRecord() {
    // The fixed seed applies until the match lesson has been closed, which sets this flag.
    if (!mgr_game.getBool("match_tutorial")) options.seed = TUTORIAL_SEED;
    // Test mode cuts a requirement of 30 to 1, but one of 0 stays 0, so no goal is added.
    if (core.TEST_MODE && options.req_s1) options.req_s1 = 1;
    if (core.TEST_MODE && options.req_s2) options.req_s2 = 1;
}

void LevelBoardScene::setUpStats() {
    group("layerSporelingMap").isVisible = options.collectmode;
    if (!options.collectmode) return;
    for (const Stat stat : TILE_STATS) {
        const std::string name = statName(stat);
        sprites.newItemSprite(group("layerSP_" + name), "icon_" + name);
        // The starting stats must be read before updateMushroomProperties() writes the totals back
        // over the same properties. A stat without a number gets no entry in the totals.
        if (const auto start = options.properties[name].number()) collections[*categoryOfStat(stat)] = *start;
    }
    updateMushroomProperties();
}

void LevelBoardScene::bindButtons() {
    on("btnQuit", [this] {
        confirm(lifetime, mgr_lang.getString("msgbox.abort_mission"),
                [this] { scenes.go("scn_map", fade(300ms)); });
    });
    onAny("btnTest", [this] {
        ge->eliminate({2, 1});
        ge->eliminate({2, 4});
    });
}

void LevelBoardScene::show(Phase phase) {
    if (phase != Phase::Did) return;
    lifetime.after(10ms, [this] {
        // A screen that is opened directly over this one stays.
        if (scenes.overlay()) return;
        scenes.showOverlay(options.collectmode ? "pop_match_collection_goal" : "pop_match_goal", fade(200ms),
                           options);
    });
}

void LevelBoardScene::startGame() {
    ge->go();
    ge->resume();
}

void LevelBoardScene::setRoundLeft(int moves) {
    roundLeft = moves;
    label("lblRounds").setText(roundLeft);
    TuiText& heading = label("lblMoves");
    heading.setText(mgr_lang.getString(StringKey::forCount(heading.get_full_id(), roundLeft)));
}

void LevelBoardScene::onBoardEvent(const BoardEvent& event) {
    // A board that is being left, as when the player gives up during a cascade, decides nothing more.
    if (gameFinished || current(scenes) != this) return;
    if (event.phase == BoardPhase::Matched) {
        // A cascade can bring several groups before its rest, so the game may be won in the middle
        // of a move.
        collect(event.items);
    } else if (event.isRest()) {
        endMove();
    } else if (event.phase == BoardPhase::NoMoreMove) {
        ge->refresh();
    } else if (event.phase == BoardPhase::Unsettled) {
        // The board has said why; there is nothing to play.
        gameFinished = true;
        scenes.go("scn_map", fade(300ms));
    } else if (event.phase == BoardPhase::ItemChanged && isBomb(options, event.newCategory)) {
        // Only noted here; the lesson waits for endMove(), when the board is at rest.
        bombDispeared = true;
    }
}

void LevelBoardScene::collect(const TileGroup& tiles) {
    collections[tiles.category] += static_cast<double>(tiles.cells.size());
    if (options.collectmode) updateMushroomProperties();
    const auto goal = std::ranges::find(goals, tiles.category, &Goal::category);
    if (goal != goals.end()) advance(*goal, tiles);
}

void LevelBoardScene::advance(Goal& goal, const TileGroup& tiles) {
    // The count rises at once, while the number on the panel follows as the tiles arrive, so
    // winning does not wait for the animation.
    goal.count += static_cast<int>(tiles.cells.size());
    checkSucc();
    const TuiObject& panel = group(goal.panelId);
    const Point target = panel.localToContent(panel.box().centre());
    for (const CellPos cell : tiles.cells) {
        // The callback keeps a reference into goals, so the vector must not grow or be replaced
        // after create().
        effects.newCollectAni(goal.category, ge->screenPosition(cell), target, 1, lifetime,
                              [this, &goal] { goal.showCount(*layout); });
    }
}

void LevelBoardScene::updateMushroomProperties() {
    for (const Stat stat : TILE_STATS) {
        const auto found = collections.find(*categoryOfStat(stat));
        const Value total = found == collections.end() ? Value() : Value(found->second);
        label("lblSP_" + statName(stat)).setText(total.toNumber());
        // The totals also go into options, which is what the result scenes and overlays are given.
        options.properties.set(statName(stat), total);
    }
}

void LevelBoardScene::endMove() {
    // With 20 rounds the count opens at 21, the first rest brings it to 20, and twenty more rests
    // bring it to 0.
    setRoundLeft(roundLeft - 1);
    checkFailed();
    // checkFailed() may just have ended the game, and a bomb lesson opened now would resume its
    // board on closing.
    if (gameFinished || !bombDispeared || mgr_game.getBool("bomb_tutorial")) return;
    ge->pause();
    TutorialOverlay::open(scenes, TutorialKind::Bomb);
}

void LevelBoardScene::checkSucc() {
    // all_of also holds for an empty list, but this is reached only through advance(), which needs
    // a goal.
    if (!std::ranges::all_of(goals, &Goal::isReached)) return;
    finishGame();
    // The material is spent, so the win must outlast a game that is closed before the result scene opens.
    keepWonRun(mgr_game, {.cell = {options.x, options.y}, .productionIdx = options.productionIdx});
    lifetime.after(1500ms, [this] {
        // Once another scene is current, opening the result would pull the player out of it.
        if (current(scenes) == this) scenes.go("scn_match_succ", fade(300ms), options);
    });
}

void LevelBoardScene::checkFailed() {
    if (roundLeft > 0) return;
    finishGame();
    // When stats are gathered, running out of moves is the regular end, so it leads to a success
    // scene.
    if (options.collectmode) {
        scenes.go("scn_match_sporeling_succ", fade(300ms), options);
        return;
    }
    group("layerFinished").isVisible = true;
    ASprite& finishedSprite = sprites.newASprite(group("layerAni"), "sprite_common.jsn");
    finishedSprite.setAnimation("failed");
    finishedSprite.setTimeScaleBySpendTime(FAILED_ANIMATION_SECONDS);
    finishedSprite.play(1);
    lifetime.after(1000ms, [this] {
        if (current(scenes) == this) scenes.showOverlay("pop_match_failed", fade(300ms), options);
    });
}

void LevelBoardScene::finishGame() {
    gameFinished = true;
    ge->pause();
    itemBar->setEnabled(false);
    layout->forEachButton([](TuiButton& each) { each.setEnabled(false); });
}

}  // namespace velmora
