/*
 * Shows a card for each of two lands and sails to the one chosen. offerLand fills a card, marks
 * the land the player is in and ties its button to sailTo.
 */
#include "screens/hub/pop_travel.h"

namespace velmora {

void TravelOverlay::create() {
    popUp("pop_travel.tui");
    closeOn("btnClose");
    offerLand("mushroom_land", "layerMushroomland", "btnMushroomland");
    offerLand("forest_land", "layerForestLand", "btnForestLand");
}

void TravelOverlay::offerLand(const std::string& land, std::string_view cardId, const std::string& buttonId) {
    TuiObject& card = group(cardId);
    card.label("lblName").setText(mgr_lang.getString("map." + land + ".name"));
    card.label("lblDesc").setText(mgr_lang.getString("map." + land + ".desc"));
    card.element("layerHere").isVisible = mgr_game.getString("map") == land;
    on(buttonId, [this, land] { sailTo(land); });
}

void TravelOverlay::sailTo(const std::string& land) {
    // Stored before the scenes change, because the hub reads "map" when it is created.
    mgr_game.set("map", land);
    close();
    scenes.go("scn_goto", fade(300ms), GotoParams{.next = "scn_map"});
}

}  // namespace velmora
