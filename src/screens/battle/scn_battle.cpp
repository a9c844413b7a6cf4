/*
 * Runs a battle through the GameEngine, whose events feed the progress bar and the summary, while
 * update() polls health, coins and the outcome each frame. `stage` guards the ending: a clear
 * moves it from Fighting to Won, and it becomes Leaving once the last coin is gone. Defeat or
 * retreat sets Leaving directly.
 */
#include "screens/battle/scn_battle.h"

namespace velmora {

namespace {

constexpr int COIN_VALUE = 5;
constexpr Millis MOURNING_TIME = 3s;

bool hasMonsters(const DistributionRow& row) {
    return !row.monsters.empty() || !row.boss.empty();
}

}  // namespace

void BattleScene::create() {
    battle = paramsOr<BattleParams>();
    summary.distribution = battle.distribution;
    ge = add<GameEngine>(widgets, battle.distribution);
    // With nothing to fight, the scene turns back before a layout is loaded or a handler or frame
    // callback is set up.
    if (!hasMonsters(ge->distributionData)) return leave();

    load("scn_battle.tui");
    health = ProgressBar(group("pbHealth"));
    progress = ProgressBar(group("pbStage"));
    element("layerPause").isVisible = false;
    element("layerDefeat").isVisible = false;
    on("btnPause", [this] { pause(); });
    on("btnResume", [this] { ge->resume(); });
    on("btnRetreat", [this] { leave(); });
    engine.appEvents.connect(lifetime, [this](AppEvent event) {
        if (event == AppEvent::Suspend) pause();
    });

    ge->init([this](const BattleEvent& event) { onBattleEvent(event); });
    ge->start();
    // Set by hand, since the bar otherwise moves only on onStageProgress.
    progress.setProgress(0, ge->distributionAmount());
    update();
    everyFrame("battle_counters", [this] { update(); });
    mgr_audio.playMusic("loop6");
}

void BattleScene::onBattleEvent(const BattleEvent& event) {
    using enum BattleEvent::Phase;
    switch (event.phase) {
        case onStageProgress:
            progress.setProgress(event.monster_killed, event.monster_amount);
            break;
        case onMonsterKilled:
            ++summary.summary_killed;
            break;
        case onCoinCollected:
            // A coin is worth more at higher levels: at monster level 4 it brings 20.
            summary.summary_coins += COIN_VALUE * Amount{ge->monsterLevel()};
            break;
        case onSoulCollected:
            ++summary.summary_souls;
            break;
        case onBossAdded:
            effects.showtip("tip.boss_coming");
            break;
        case onLevelClear:
            mgr_game.quests.finishBattleByQuestId(battle.questId);
            stage = Stage::Won;
            break;
        case onPaused:
        case onResumed:
            // Both events ask the engine for its state, so the layer follows it however the pause
            // came about.
            element("layerPause").isVisible = ge->isPaused();
            break;
        case onInited:
        case onUpdateDistance:
            break;
    }
}

void BattleScene::update() {
    // Rounded up, so that a player with 0.3 hit points left still shows 1 and not an empty bar.
    health.setProgress(std::ceil(ge->player->hp()), std::ceil(ge->player->abilities().hp));
    label("lblCoin").setTextParams(summary.summary_coins);
    label("lblSoul").setTextParams(summary.summary_souls);
    // Only a fight can be lost: a death after the level is clear changes nothing. lose() also
    // leaves the Fighting stage, so it runs once, and the button below vanishes in the same frame.
    if (stage == Stage::Fighting && ge->player->isDead()) lose();
    element("btnPause").isVisible = stage == Stage::Fighting;
    // The last coins count too.
    if (stage == Stage::Won && ge->coinList.empty()) {
        // Set before the change of scene, so that a further update() during the fade does not
        // start it again.
        stage = Stage::Leaving;
        scenes.go("scn_victory", fade(300ms), summary);
    }
}

void BattleScene::pause() {
    // Covers the button and the app's suspension alike; once the battle is won or lost, neither
    // pauses it.
    if (stage == Stage::Fighting) ge->pause();
}

void BattleScene::lose() {
    stage = Stage::Leaving;
    mgr_audio.stopMusic();
    mgr_audio.playSound("failed");
    element("layerDefeat").isVisible = true;
    Group& layer = group("layerAni");
    sprites.playOnce(layer, {.animation = "defeat_begin"},
                     [this, &layer] { sprites.playLooping(layer, {.animation = "defeat_loop"}); });
    lifetime.after(MOURNING_TIME, [this] { leave(); });
}

void BattleScene::leave() {
    stage = Stage::Leaving;
    scenes.go("scn_map", fade(300ms));
}

}  // namespace velmora
