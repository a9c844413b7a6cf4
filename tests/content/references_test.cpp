// Whatever one table names, another must hold.

#include "content_fixture.h"
#include "core/cst.h"
#include "map/event_table.h"

namespace velmora {
namespace {

// The checks that several tables share, or that need more than one lookup. They use EXPECT, so one
// run reports every broken reference and not just the first.
class ReferencesTest : public ContentTest {
protected:
    // For fields that may name either kind of thing, such as a production's material or a store
    // product's type.
    void expectItemOrProperty(const std::string& id) const {
        EXPECT_TRUE(tables.itemsData.contains(id) || mgr_game.properties.isDeclared(id))
            << "nothing is called " << id;
    }

    /// A step's condition names a property, or a land and a kind of building with nothing between them.
    void expectCondition(const NamedAmount& condition) const {
        // With a land called "forest", the id "foresthut" and the amount 2 would call for the
        // building "hut_2": the rest of the id is the base and the amount is the level.
        for (const std::string& land : cst::MAP_LIST) {
            // The first land that fits decides. A property whose name starts with a land's name
            // would therefore be looked up as a building and not be found.
            if (!condition.id.starts_with(land)) continue;
            return expectRow(tables.buildingData,
                             BuildId::join(condition.id.substr(land.size()), toInt(condition.amount)));
        }
        expectRow(tables.basePropertiesData, condition.id);
    }

    // Checks a look for just those states that the building is expected to show, so a new state
    // has to be added to the list here to be covered.
    void expectLooks(const BuildingDefinition& building) const {
        std::vector states{MAPCELLSTATE_IDLE};
        // Wild mushrooms are not asked for the two looks of construction.
        if (!isWildMushroom(building.id))
            states.insert(states.end(), {MAPCELLSTATE_BUILDING, MAPCELLSTATE_BUILD_FINISHED});
        if (building.can_produce)
            states.insert(states.end(), {MAPCELLSTATE_PRODUCING, MAPCELLSTATE_PRODUCED});
        for (const CellState state : states) {
            const StateMapCell& look = building.mapcell(state);
            // The first layer is required in every state. A 0 in the second layer and an empty
            // state layer mean that there is none.
            expectRow(tables.mapCellData, look.layer1);
            if (look.layer2 != 0) expectRow(tables.mapCellData, look.layer2);
            EXPECT_TRUE(look.statelayer.empty() || core.mgr_res.getResString(look.statelayer))
                << "no layout " << look.statelayer;
        }
    }
};

TEST_F(ReferencesTest, OfItems) {
    for (const auto& [id, item] : tables.itemsData) {
        SCOPED_TRACE(id);
        expectRows(tables.skillData, item.skill);
        expectRows(tables.basePropertiesData, item.use_effect);
        // Items and properties share one space of names, so an id may belong to only one of them.
        EXPECT_FALSE(mgr_game.properties.isDeclared(id))
            << "the property would be counted in place of the item";
    }
}

TEST_F(ReferencesTest, OfBuildings) {
    for (const auto& [id, building] : tables.buildingData) {
        SCOPED_TRACE(id);
        expectRows(tables.productionData, building.production);
        expectRows(tables.itemsData, building.upgrade_items);
        expectRows(tables.buildingData, building.upgrade_conditions);
        expectRows(tables.basePropertiesData, building.built_reward);
        expectRows(tables.basePropertiesData, building.produce_material);
        if (!building.upgraded_building.empty()) expectRow(tables.buildingData, building.upgraded_building);
        // Tasks and effects name a base without a level, so its first level stands for it:
        // "goblinhut" is looked up as "goblinhut_1".
        for (const auto& [base, count] : building.task) {
            expectRow(tables.buildingData, BuildId::join(base, 1));
        }
        for (const auto& [base, effects] : building.build_effect.byBase) {
            expectRow(tables.buildingData, BuildId::join(base, 1));
        }
        expectLooks(building);
    }
}

TEST_F(ReferencesTest, OfProductions) {
    for (const auto& [id, production] : tables.productionData) {
        SCOPED_TRACE(id);
        // Material and product are both optional and may be an item or a property, whereas match
        // rewards must be items.
        if (production.material) expectItemOrProperty(production.material->style);
        if (production.product) expectItemOrProperty(production.product->style);
        expectRows(tables.itemsData, production.match_reward);
    }
}

TEST_F(ReferencesTest, OfNpcSteps) {
    for (const auto& [number, step] : tables.npcData) {
        SCOPED_TRACE(number);
        // Each character needs a property of its own, such as "npc_goblin" for the goblin.
        expectRow(tables.basePropertiesData, "npc_" + step.npc);
        const NpcStep* next = tables.npcData.find(step.next_step);
        // The pointer is tested before it is read, since find gives null for a step that does not
        // exist. Every step needs a successor of the same character, the last one included, so a
        // story must end by leading to a step that is there.
        EXPECT_TRUE(next && next->npc == step.npc);
        for (const NamedAmount& condition : step.conditions) {
            expectCondition(condition);
        }
        if (!step.quest) continue;
        expectRows(tables.itemsData, step.quest->request);
        expectRows(tables.itemsData, step.quest->response);
    }
}

TEST_F(ReferencesTest, OfAchievements) {
    for (const auto& [id, achievement] : tables.achievementData) {
        SCOPED_TRACE(id);
        // An empty monitor or predecessor means that the achievement has none.
        if (!achievement.monitor.empty()) expectRow(tables.basePropertiesData, achievement.monitor);
        if (!achievement.prev_achi.empty()) expectRow(tables.achievementData, achievement.prev_achi);
        for (const auto& [reward, amount] : achievement.reward) {
            // Gems are the only reward that is not an item. Any other property given as a reward
            // fails here.
            if (reward != "gem") expectRow(tables.itemsData, reward);
        }
    }
}

TEST_F(ReferencesTest, OfRivalsGiftsAndProducts) {
    for (const auto& [number, rival] : tables.arenaData) {
        expectRows(tables.itemsData, rival.mushrooms);
    }
    for (const auto& [day, gift] : tables.dailyBonusData) {
        // The item id counts only for gifts of the item style and is not looked at for the others.
        if (gift.style == DailyBonusReward::Style::Item) expectRow(tables.itemsData, gift.item_id);
    }
    forEachProduct([this](const std::string&, const Json& product) {
        expectItemOrProperty(json::text(product, "type"));
    });
}

TEST_F(ReferencesTest, OfANewGame) {
    // The land a new game starts in must be one of the listed ones, as only those are checked
    // below.
    EXPECT_THAT(cst::MAP_LIST, testing::Contains(mgr_game.getString("map")));
    for (const std::string& land : cst::MAP_LIST) {
        expectRows(tables.buildingData, cst::WILDMUSHROOM_LIST.at(land));
        // Each land has two properties named after it, so adding a land to the list means adding
        // both to the table.
        expectRows(tables.basePropertiesData, IdList{land + "_task", land + "_resource_plan"});
        for (const auto& [key, record] : mgr_game.buildings.getMapSettings(land)) {
            expectRow(tables.buildingData, record.buildId);
        }
    }
}

TEST_F(ReferencesTest, OfTheLandsCells) {
    ScriptFaults faults(core);
    // One event table serves all the lands. It is given the faults object, which is declared first
    // and so outlives it.
    EventTable events(core.mgr_res, faults);
    for (const std::string& land : cst::MAP_LIST) {
        const MapFile map = mgr_game.loadMap(land).value();
        for (std::size_t index = 0; index < map.cells.size(); ++index) {
            // Cells are reported counting from 1, so index 0 shows up as cell 1.
            SCOPED_TRACE(fmt::format("{} cell {}", land, index + 1));
            const MapDataCell& cell = map.cells[index];
            // Terrain has no value for "none": a 0 is looked up like any other number, while a 0
            // among the layers is passed over.
            expectRow(tables.mapCellData, cell.terrain);
            for (const int layer : cell.layers) {
                if (layer != 0) expectRow(tables.mapCellData, layer);
            }
            // Event 0 means that the cell has none, and the test for it comes first, so no script
            // is loaded for such cells.
            EXPECT_TRUE(cell.event == 0 || events.loadEventScript(cell.event)) << "event " << cell.event;
        }
    }
}

// These ids are written out here and not taken from another table, so the loops above would not
// miss them. Renaming or removing one of these rows fails here, and the list has to be kept up by
// hand.
TEST_F(ReferencesTest, OfTheRules) {
    expectRow(tables.productionData, ProductionDefinition::HALT);
    expectRow(tables.skillData, SkillDefinition::WITHER);
    expectRows(tables.audioData, IdList{"tip", "talk"});
    expectRows(tables.achievementData, IdList{"second_lorry", "spore_machine"});
    expectRows(tables.itemsData,
               IdList{"magnifier", "bomb_button", "clock", "bronze_key", "silver_key", "golden_key"});
    expectRows(tables.basePropertiesData, IdList{"achievement",
                                                 "achievement_reward",
                                                 "ad_times",
                                                 "arena_current",
                                                 "arena_high_medal",
                                                 "arena_medal",
                                                 "arena_upgrade",
                                                 "bag",
                                                 "bag_capacity",
                                                 "beginning_shown",
                                                 "bomb_tutorial",
                                                 "coin",
                                                 "daily_bonus",
                                                 "gem",
                                                 "item_button",
                                                 "last_arena_state",
                                                 "last_suspend_time",
                                                 "map_pos_x",
                                                 "map_pos_y",
                                                 "match_tutorial",
                                                 "museum",
                                                 "mushroom",
                                                 "mushroom_max",
                                                 "rare_mushroom",
                                                 "rare_mushroom_max",
                                                 "sporeling",
                                                 "water_level"});
}

}  // namespace
}  // namespace velmora
