/*
 * Checks that the rows of the battle tables refer to things that exist, then fights whole stages
 * to see that their difficulty holds. A battle runs unattended in wins(), which turns its outcome
 * into a yes or no.
 */
#include <gmock/gmock.h>

#include "battle/gameengine.h"
#include "support/test_widgets.h"

namespace velmora {
namespace {

class BattlesTest : public testing::Test, public TestWidgets {
protected:
    ~BattlesTest() override { EXPECT_THAT(engine.missing.all(), testing::IsEmpty()); }

    const HeroTables& hero = mgr_game.heroTables;
    const AdventureTables& adventure = mgr_game.adventureTables;

    // Plays in steps of one second until the stage is cleared, the player is dead or 180 seconds
    // are over; running out of time counts as a loss. The engine is removed before returning, as
    // its listener refers to the local flag.
    bool wins(const std::string& distribution) {
        bool cleared = false;
        auto& ge = stage.add<GameEngine>(widgets, distribution);
        ge.init(
            [&](const BattleEvent& event) { cleared |= event.phase == BattleEvent::Phase::onLevelClear; });
        ge.start();
        for (int second = 0; second < 180 && !cleared && !ge.player->isDead(); ++second) {
            wait(1s);
        }
        ge.removeSelf();
        return cleared;
    }
};

TEST_F(BattlesTest, EveryMonsterBulletAndPieceOfLootIsThere) {
    for (const auto& [id, monster] : *adventure.monsterData) {
        auto& figure = stage.add<MonsterSprite>(widgets, id);
        for (const char* action : {"stand", "walk", "attack", "die"}) {
            EXPECT_TRUE(figure.setAnimation(action)) << id << ' ' << action;
        }
        EXPECT_TRUE(hero.bulletData->contains(monster.bullet)) << id;
    }
    for (const auto& [id, bullet] : *hero.bulletData) {
        EXPECT_TRUE(widgets.sprites.bulletSpriteData()->anim.contains(bullet.ani)) << id;
        EXPECT_TRUE(bullet.buff.empty() || hero.buffData->contains(bullet.buff)) << id;
    }
    for (const auto& [id, item] : *hero.heroItemsData) {
        EXPECT_TRUE(item.bullet.empty() || hero.bulletData->contains(item.bullet)) << id;
    }
    for (const auto& [id, row] : *adventure.mapDistributionData) {
        for (const ItemList& loot : {row.items, row.rare_items}) {
            for (const ItemRecord& item : loot) {
                EXPECT_TRUE(mgr_game.tables.itemsData.contains(item.itemId)) << item.itemId;
            }
        }
    }
}

TEST_F(BattlesTest, TheLastStageNeedsAStrongerHero) {
    EXPECT_TRUE(wins("1"));
    EXPECT_TRUE(wins("2"));
    EXPECT_FALSE(wins("3"));
    // Set before the next battle is built. The same stage 3 is lost at the starting level and won
    // at one equal to the number of hero rows.
    mgr_game.set("level", hero.dataModelData->size());
    EXPECT_TRUE(wins("3"));
}

}  // namespace
}  // namespace velmora
