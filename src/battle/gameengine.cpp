/*
 * Runs one battle from a looping task. init builds the world once, start begins the loop, and
 * enterFrame steps the physics, monsters, pickups, fighter, bullets, effects and delayed actions
 * in that order. Events come in through onEvent, which updates the stage's counts, sends monsters
 * or the boss, and then tells the listener. The lists hold handles that turn false once their
 * object is removed. A null `player` means that the battle has not begun or is over, so it is
 * tested again after steps that may raise events. Delayed actions use the task's clock, which
 * stops during a pause.
 */
#include "battle/gameengine.h"

#include <utility>

#include "widgets/rewards.h"

namespace velmora {

namespace {

using EventPhase = BattleEvent::Phase;

constexpr Point GRAVITY{0, 9.8};
constexpr double UNITS_PER_METRE = 90;
constexpr Point PLAYER_START{0, 300};
/// A monster appears this far ahead of the fighter, and a random stretch more.
constexpr int SPAWN_LEAD = 300;
constexpr int LEAST_SPAWN_STRETCH = 20;
constexpr int MOST_SPAWN_STRETCH = 140;
constexpr Point BROKEN_ITEM_OFFSET{0, -80};
constexpr std::array<std::string_view, 4> STYLES_WITH_DEBRIS{"melee", "shield", "ranged", "magic"};

DistributionRow rowOf(const Widgets& widgets, const std::string& id) {
    if (const auto* row = widgets.mgr_game.adventureTables.mapDistributionData->find(id)) return *row;
    widgets.core.engine.missing.report("distribution", id);
    return {};
}

/// Visits, last to first, those that are there now and have not been removed by their turn.
template <typename Object>
void forEachPresent(const GameEngine::List<Object>& list, const auto& visit) {
    // A snapshot, since a visit may add to the list or remove from it.
    const auto present = list;  // NOLINT(performance-unnecessary-copy-initialization)
    for (auto object = present.rbegin(); object != present.rend(); ++object) {
        if (*object) visit(**object);
    }
}

template <typename Object>
void forgetRemoved(GameEngine::List<Object>& list) {
    std::erase_if(list, [](const Handle<Object>& object) { return !object; });
}

template <typename Object>
void stepAll(GameEngine::List<Object>& list) {
    // An object marked `isEnd` is cleared in place of its next step, so it can mark itself within
    // enterFrame without being removed while that still runs.
    forEachPresent(list, [](WorldObject& object) { object.isEnd ? object.clear() : object.enterFrame(); });
    forgetRemoved(list);
}

template <typename... Objects>
void removeAll(GameEngine::List<Objects>&... lists) {
    (forEachPresent(lists, [](DisplayObject& object) { object.removeSelf(); }), ...);
    (lists.clear(), ...);
}

}  // namespace

// The row is looked up by the member, since the parameter has been moved from by then;
// `distribution` must stay declared before `distributionData`.
GameEngine::GameEngine(Display& display, Widgets& widgets, std::string distributionId)
    : Group(display),
      Services(widgets),
      distribution(std::move(distributionId)),
      distributionData(rowOf(widgets, distribution)),
      physics(GRAVITY, UNITS_PER_METRE) {
    id = "gameengeine";
}

void GameEngine::init(BattleListener eventListener) {
    if (inited) return;
    // Without monsters the size stays 0, and the first distance report goes straight to the boss.
    if (!distributionData.monsters.empty()) stageSize = random.pick(distributionData.amount);
    listener = std::move(eventListener);
    battleScene = add<BattleBackground>(mgr_res, distributionData.scene);
    terrainLayers.emplace(*this, physics, battleScene->layerFloor.y);
    // This precedes the fighter, so that property() has its figures while the fighter is being
    // made.
    resetProperties();
    player = add<BattlePlayer>(*this);
    player->moveTo(PLAYER_START);
    player->walk();
    followPlayer();
    inited = true;
    // The delay lets init return before the listener hears of it.
    player->lifetime.after(1ms, [this] { onEvent(progress(EventPhase::onInited)); });
}

void GameEngine::start() {
    if (!player || !enterFrameTask.isFinished()) return;
    enterFrameTask = te.addTask(
        lifetime, {.name = "battle", .loop = TaskSpec::FOREVER, .onEnded = [this] { enterFrame(); }});
    // A pause before start had no running task to stop, so it is applied to the new one.
    if (paused) enterFrameTask.pause();
}

void GameEngine::pause() {
    setPaused(true);
}

void GameEngine::resume() {
    setPaused(false);
}

// Pauses do not nest: a repeated call is ignored, and one resume undoes any number of pauses. The
// event goes out last, because its listener may remove the engine.
void GameEngine::setPaused(bool pausing) {
    if (pausing == paused || !player) return;
    paused = pausing;
    const auto apply = [pausing](auto& thing) { pausing ? thing.pause() : thing.resume(); };
    forEachPresent(effectSpriteList, apply);
    forEachPresent(coinList, apply);
    forEachPresent(bulletsList, apply);
    forEachPresent(monstersList, apply);
    apply(*player);
    apply(enterFrameTask);
    apply(physics);
    onEvent({.phase = pausing ? EventPhase::onPaused : EventPhase::onResumed});
}

// `inited` stays true, so a later init does nothing. With the fighter gone, onEvent and start
// return at once, and a frame that is under way stops at its next check.
void GameEngine::uninit() {
    removeAll(brokenItems, effectSpriteList, bulletsList, monstersList, coinList);
    for (auto& [name, pool] : throwedLabels) {
        pool.clear();
    }
    throwedLabels.clear();
    delayEvents.clear();
    player.remove();
    enterFrameTask.dispose();
    battleScene.remove();
}

void GameEngine::onEvent(const BattleEvent& event) {
    if (!player) return;
    if (event.phase == EventPhase::onUpdateDistance) onUpdateDistance(event.distance);
    if (event.phase == EventPhase::onMonsterKilled) onMonsterKilled(event);
    // The fighter is checked again because the handlers above raise events of their own, whose
    // listener may have ended the battle. After a kill the listener therefore hears
    // onStageProgress, and perhaps onLevelClear, before onMonsterKilled itself.
    if (listener && player) listener(event);
}

void GameEngine::onUpdateDistance(double reported) {
    walked = reported;
    battleScene->setDistance(walked);
    // Each report adds at most one monster, and none while `monster_max` are alive. The boss comes
    // once the whole stage has been sent, even if some of it still lives.
    if (monsterAdded < stageSize) {
        if (std::ssize(livingMonsters()) < distributionData.monster_max) addMonster();
    } else if (!bossAdded && addBoss()) {
        onEvent({.phase = EventPhase::onBossAdded});
    }
}

void GameEngine::onMonsterKilled(const BattleEvent& kill) {
    mgr_game.quests.modifyQuestByMonsterKilled(kill.monsterId);
    addCoin(kill.position);
    addSoul(kill.position);
    ++monsterKilled;
    if (kill.isBoss) bossKilled = true;
    // `monsterAdded` counts the boss as well: a stage of 10 needs 11 kills once its boss is there.
    // Before that, `bossKilled` keeps the tenth kill from clearing the stage.
    const bool allDead = monsterKilled >= stageSize && monsterKilled >= monsterAdded;
    const bool cleared = allDead && !player->isDead() && (bossKilled || distributionData.boss.empty());
    // `cleared` is worked out before this event, since its listener may remove the fighter.
    onEvent(progress(EventPhase::onStageProgress));
    if (cleared) onEvent({.phase = EventPhase::onLevelClear});
}

BattleEvent GameEngine::progress(EventPhase phase) const {
    // The cap keeps the boss from showing as 11 of 10.
    return {
        .phase = phase, .monster_killed = std::min(stageSize, monsterKilled), .monster_amount = stageSize};
}

std::vector<BattleMonster*> GameEngine::livingMonsters() const {
    std::vector<BattleMonster*> living;
    for (const auto& monster : monstersList) {
        // A dead monster stays listed while its last animation plays, but must not take up a place
        // or block the others.
        if (monster && !monster->isDead()) living.push_back(monster.get());
    }
    return living;
}

double GameEngine::property(std::string_view name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? 0 : found->second;
}

const BulletDefinition* GameEngine::findBullet(const std::string& bulletId) const {
    const BulletDefinition* bullet = mgr_game.heroTables.bulletData->find(bulletId);
    if (!bullet) engine.missing.report("bullet", bulletId);
    return bullet;
}

void GameEngine::resetProperties() {
    properties = mgr_game.hero.getProperties();
    if (player) player->takeProperties();
}

void GameEngine::clearMonsterListCollision() {
    forEachPresent(monstersList, [](BattleMonster& monster) { monster.alreadyCollision = false; });
}

void GameEngine::forceCamera(Point point) {
    moveTo(point);
    // The background lies inside this group, so the opposite x cancels the shift: at -400 it gets
    // 400. Its y still follows the world.
    if (battleScene) battleScene->x = -point.x;
}

void GameEngine::addDelayEvent(Millis delay, std::function<void()> action) {
    delayEvents.push_back({now() + delay, std::move(action)});
}

void GameEngine::addMonster() {
    if (!distributionData.monsters.empty()) spawn(random.pick(distributionData.monsters));
}

bool GameEngine::addBoss() {
    if (distributionData.boss.empty()) return false;
    spawn(distributionData.boss).isBoss = true;
    bossAdded = true;
    return true;
}

BattleMonster& GameEngine::spawn(const std::string& monsterId) {
    // With the fighter at 1000, the monster appears between 1320 and 1440.
    const int lead = SPAWN_LEAD + random.between(LEAST_SPAWN_STRETCH, MOST_SPAWN_STRETCH);
    auto& monster = add<BattleMonster>(*this, monsterId);
    monster.setInitPos({player->x + lead, terrainLayers->top()});
    monstersList.emplace_back(monster);
    ++monsterAdded;
    return monster;
}

void GameEngine::addBullet(const BulletSpec& spec) {
    addDelayEvent(spec.delay, [this, spec] {
        // The owner is looked for only when the delay is over, since it may be removed during the
        // wind-up.
        if (spec.owner) bulletsList.emplace_back(add<Bullet>(*this, ++bulletSid, spec));
    });
}

void GameEngine::addCoin(Point point) {
    coinList.emplace_back(add<Coin>(*this, point));
}

void GameEngine::addSoul(Point point) {
    if (mgr_game.getString("skills").empty() || !mgr_game.testRate(property("soul_rate"))) return;
    coinList.emplace_back(add<Soul>(*this, point));
}

void GameEngine::addBrokenItem(const std::string& itemId) {
    const ItemDefinition* item = mgr_game.tables.itemsData.find(itemId);
    if (!item) return;
    auto& broken = add<BrokenItem>(*this, item->icon);
    broken.moveTo(player->position() + BROKEN_ITEM_OFFSET);
    brokenItems.emplace_back(broken);
    if (item->isEquipment() && std::ranges::count(STYLES_WITH_DEBRIS, item->style) > 0) {
        rewards::give(*this, item->style + "_debris");
    }
}

TuiObject& GameEngine::throwLabel(const std::string& layoutName, const std::string& text, Point from,
                                  int direction, double burst) {
    // A layout's labels are all loaded on its first throw; later throws find the pool ready.
    LabelPool& pool =
        throwedLabels.try_emplace(layoutName, mgr_tui, *this, layoutName + ".tui").first->second;
    return pool.throwNext(text, from, direction, burst);
}

ASprite& GameEngine::addEffectSpriteToLayer(Group& layer, SpriteDataPtr data, const std::string& animation,
                                            Point point, double scale) {
    auto& effect = layer.add<ASprite>(core, std::move(data));
    effect.moveTo(point);
    effect.setScale(scale);
    if (effect.setAnimation(animation)) effect.play(1);
    effectSpriteList.emplace_back(effect);
    return effect;
}

// The listener may end the battle in the midst of a step, so the fighter is looked for after each part that
// raises events.
void GameEngine::enterFrame() {
    physics.step();
    stepAll(brokenItems);
    stepAll(monstersList);
    stepAll(coinList);
    if (!player) return;
    terrainLayers->enterFrame();
    battleScene->enterFrame();
    followPlayer();
    player->enterFrame();
    stepAll(bulletsList);
    // Whatever moves to the front last is drawn on top: bullets, then effects, then a fighter who
    // is winding up, then labels.
    forEachPresent(bulletsList, [](Bullet& bullet) { bullet.toFront(); });
    stepEffectSprites();
    // The bullets have already been stepped, so one that is added here first moves in the next
    // frame.
    runDelayEvents();
    if (!player) return;
    if (player->state() == ActionState::AttackBegin) player->toFront();
    for (auto& [name, pool] : throwedLabels) {
        pool.toFront();
    }
}

void GameEngine::followPlayer() {
    // This puts the fighter at the centre plus the offset: if that is 160 and the fighter is at
    // 500, the world moves to -340.
    forceCamera(display.centre() + Point{cst::CAMERA_OFFSET_X, cst::CAMERA_OFFSET_Y} - player->position());
}

void GameEngine::stepEffectSprites() {
    forEachPresent(effectSpriteList,
                   [](ASprite& effect) { effect.isPlaying() ? effect.toFront() : effect.removeSelf(); });
    forgetRemoved(effectSpriteList);
}

void GameEngine::runDelayEvents() {
    // They leave the list first, because one may add others.
    std::vector<DelayEvent> waiting = std::exchange(delayEvents, {});
    std::vector<DelayEvent> due;
    for (DelayEvent& event : waiting) {
        (event.due <= now() ? due : delayEvents).push_back(std::move(event));
    }
    // The latest added runs first. If one ends the battle, the rest are dropped with this local
    // list.
    for (auto event = due.rbegin(); event != due.rend() && player; ++event) {
        event->onEvent();
    }
}

}  // namespace velmora
