/*
 * Registers the match-three scene and its overlays, with samples that set up a board for them.
 * ScreenList::open runs an overlay's sample first and then opens the scene beneath with that
 * scene's own sample, so levelBoard has to give the same result when it runs twice. The collection
 * goal differs: its sample starts the board itself and hands the same record to both.
 */
#include "app/area_screens.h"
#include "app/screen_list.h"
#include "screens/boards/pop_match_failed.h"
#include "screens/boards/pop_match_goal.h"
#include "screens/boards/pop_tutorial.h"
#include "screens/boards/scn_match3.h"

namespace velmora {

namespace {

/// A production's first board, the same each time so that an overlay's sample fits the scene's.
MatchRec sampleBoard(const Services& services, const std::string& productionId) {
    // Restarting the shared generator undoes whatever earlier draws consumed. Opening
    // pop_match_goal calls levelBoard once for the overlay and once for the scene.
    services.random.seed(1);
    return services.mgr_game.drawMatchRec(services.mgr_game.tables.productionData.at(productionId)).value();
}

std::any levelBoard(const Services& services) {
    Bag& bag = services.mgr_game.bag;
    for (const auto& [id, item] : services.mgr_game.tables.itemsData) {
        // An item already held keeps its amount, so the second run does not add another.
        if (item.match_useable && bag.getItemAmount(id) == 0) bag.addItemToBag(Bag::ANY_SLOT, id, 1);
    }
    MatchRec record = sampleBoard(services, "deliver_3");
    record.x = 4;
    record.y = 6;
    return record;
}

/// Opens a board in collect mode, for its overlay to lie on.
std::any overCollectBoard(const Services& services) {
    MatchRec record = sampleBoard(services, "spawn_1");
    record.mushrooms = {"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"};
    record.properties = {{"hp", 60}, {"str", 12}, {"def", 8}, {"int", 5}};
    services.scenes.go("scn_match3", {}, record);
    return record;
}

}  // namespace

void addBoardScreens(ScreenList& list) {
    list.scene<LevelBoardScene>("scn_match3", levelBoard);
    list.overlay<MatchGoalOverlay>("pop_match_goal", "scn_match3", levelBoard);
    list.overlay<CollectionGoalOverlay>("pop_match_collection_goal", "", overCollectBoard);
    list.overlay<TutorialOverlay>("pop_tutorial", "scn_match3");
    list.overlay<MatchFailedOverlay>("pop_match_failed", "scn_match3");
}

}  // namespace velmora
