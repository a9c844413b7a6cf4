#pragma once

#include "battle/broken_item.h"
#include "battle/label_pool.h"
#include "battle/obj_battle_monster.h"
#include "battle/obj_battle_player.h"
#include "battle/obj_battle_scene.h"
#include "battle/obj_bullet.h"
#include "battle/pickups.h"
#include "battle/terrain.h"
#include "platform/physics.h"
#include "widgets/services.h"

namespace velmora {

/// The side-view battle, in which the fighter walks to the right and fights by itself. It holds the world and
/// is its camera, sends the monsters of one distribution, and reports how the stage goes.
class GameEngine : public Group, public Services {
public:
    template <typename Object>
    using List = std::vector<Handle<Object>>;

    /// A distribution without a row is reported, and has no monsters.
    GameEngine(Display& display, Widgets& widgets, std::string distributionId);

    const std::string distribution;
    const DistributionRow distributionData;
    Physics physics;

    // From `init` to `uninit`.
    Handle<BattleBackground> battleScene;
    std::optional<TerrainLayers> terrainLayers;
    Handle<BattlePlayer> player;

    List<BattleMonster> monstersList;
    List<Bullet> bulletsList;
    List<Pickup> coinList;  ///< Souls too.
    List<ASprite> effectSpriteList;
    List<BrokenItem> brokenItems;

    /// Builds the world, the first time that it is called. The listener hears every event after the engine
    /// has dealt with it, and may remove the engine.
    void init(BattleListener eventListener);
    void start();
    void pause();
    void resume();
    /// Empties it for good. Removing it needs no such call.
    void uninit();
    bool isPaused() const { return paused; }

    /// The one way in for events.
    void onEvent(const BattleEvent& event);

    /// The time since `start`, less the pauses.
    Millis now() const { return enterFrameTask.getTotalTime(); }
    double distance() const { return walked; }
    int monsterLevel() const { return distributionData.level; }
    /// The size of the stage, without its boss.
    int distributionAmount() const { return stageSize; }
    std::vector<BattleMonster*> livingMonsters() const;
    /// One of the fighter's statistics; 0 for one that it lacks.
    double property(std::string_view name) const;
    /// Null, and reported, when there is none.
    const BulletDefinition* findBullet(const std::string& bulletId) const;

    void resetProperties();
    void clearMonsterListCollision();
    /// Moves the world; the background keeps its place across the screen.
    void forceCamera(Point point);
    void addDelayEvent(Millis delay, std::function<void()> action);

    void addMonster();
    /// False for a stage without one.
    bool addBoss();
    /// Nothing comes of it if its owner has gone by the end of its delay.
    void addBullet(const BulletSpec& spec);
    void addCoin(Point point);
    /// Only for a fighter who has a skill, and then by chance.
    void addSoul(Point point);
    /// Shows the item breaking over the fighter. A weapon or a shield leaves its debris in the bag.
    void addBrokenItem(const std::string& itemId);
    /// `layoutName` is without ".tui".
    TuiObject& throwLabel(const std::string& layoutName, const std::string& text, Point from, int direction,
                          double burst = 0);
    ASprite& addEffectSpriteToLayer(Group& layer, SpriteDataPtr data, const std::string& animation,
                                    Point point, double scale = 1);
    ASprite& addEffectSprite(SpriteDataPtr data, const std::string& animation, Point point,
                             double scale = 1) {
        return addEffectSpriteToLayer(*this, std::move(data), animation, point, scale);
    }

private:
    /// Something to do later.
    struct DelayEvent {
        Millis due;
        std::function<void()> onEvent;
    };

    void onUpdateDistance(double reported);
    void onMonsterKilled(const BattleEvent& kill);
    BattleEvent progress(BattleEvent::Phase phase) const;
    BattleMonster& spawn(const std::string& monsterId);
    void setPaused(bool pausing);

    void enterFrame();
    void followPlayer();
    void stepEffectSprites();
    void runDelayEvents();

    BattleListener listener;
    bool inited = false;
    bool paused = false;
    Task enterFrameTask;
    Hero::Statistics properties;
    std::vector<DelayEvent> delayEvents;
    std::map<std::string, LabelPool> throwedLabels;

    double walked = 0;
    int stageSize = 0;
    int monsterAdded = 0;
    int monsterKilled = 0;
    bool bossAdded = false;
    bool bossKilled = false;
    int bulletSid = 0;
};

}  // namespace velmora
