#pragma once

#include "app/sample_buildings.h"
#include "game/daily_bonus.h"
#include "map/obj_map.h"
#include "screens/hub/scn_map.h"
#include "support/play_test.h"

namespace velmora {

/// A player on the hub, or on the way to it.
class HubTest : public PlayTest {
protected:
    /// The hub, with no NPC speaking up.
    void openHub() { open("scn_map"); }
    /// How each start of the game goes on: from the splash through the title, as a guest, past the film if it
    /// comes, to the hub. False when the hub is not reached.
    bool enterAsGuest() {
        if (!reaches("scn_mainmenu")) return false;
        press("btnStart");
        press("btnGuest");
        const auto entered = [this] {
            const std::string& scene = scenes().currentName();
            return (scene == "scn_beginning" || scene == "scn_map") && !scenes().isChanging();
        };
        if (!driver().waitUntil(entered)) return false;
        if (scenes().currentName() == "scn_beginning") press("btnSkip");
        return reaches("scn_map");
    }
    /// Opens the hub with this building on the home land.
    void openHubWith(CellPos cell, const std::string& buildId, CellState state = MAPCELLSTATE_IDLE) {
        putBuilding(Services(app().widgets), cell, buildId, state);
        openHub();
    }

    /// Stores another product for the building on a cell of the home land, as a save may hold it.
    void storeProduct(CellPos cell, int product) {
        MapSettings records = mgr_game().buildings.getMapSettings("mushroom_land");
        records[cellKey(cell)].product = product;
        mgr_game().buildings.setMapSettings("mushroom_land", records);
    }

    /// These two throw unless the hub is the current scene.
    MapScene& hub() {
        auto* scene = dynamic_cast<MapScene*>(scenes().current());
        if (!scene || !scene->map()) throw std::runtime_error("no land is shown");
        return *scene;
    }
    /// Where the middle of a cell's face is on the screen.
    Point faceOf(CellPos cell) { return hub().map()->screenPositionOf(cell) + MAPCELL_FACE_OFFSET; }

    void tapCell(CellPos cell) {
        driver().tapAt(faceOf(cell));
        settle();
    }

    /// The stored building of a cell of the current land; one without an id on an empty cell.
    MapItemRecord buildingAt(CellPos cell) {
        return mgr_game().buildings.getMapSettings(mgr_game().getString("map"))[cellKey(cell)];
    }

    /// A player who has had every daily gift, for a scenario about something else.
    void giftsUsedUp() {
        const int beyond = mgr_game().tables.dailyBonusData.size() + 1;
        mgr_game().set(DailyBonus::PROPERTY, DailyBonusRecord{.day = beyond}.text());
    }

    /// Lets time pass with the game open, and the hub notice it.
    void skip(std::chrono::seconds time) {
        driver().skip(time);
        settle();
    }
};

}  // namespace velmora
