/*
 * Decides what a tap on a building opens. useBuilding sends boats and museums to overlays of their
 * own and hands the rest to enterDetail, which has routeOf pick a tip or an overlay from the
 * record's id and state. enterArena stands apart and asks only whether a sporeling is available.
 */
#include "screens/hub/building_routes.h"

#include "core/tinyutils_text.h"

namespace velmora {

namespace {

constexpr SceneEffect OPENING = fade(200ms);

/// A tip, which gets the building's name and its remaining time, or else an overlay.
struct Route {
    // Only one of the two is filled: enterDetail takes an empty tip as the sign to open the
    // overlay.
    std::string tip;
    std::string overlay;
};

// Only an idle building opens the production overlay. The caller's tip is for a running
// production, and any other state gets the general busy tip.
Route boardProducerRoute(CellState state, std::string producingTip) {
    if (state == MAPCELLSTATE_IDLE) return {.overlay = "pop_build_production"};
    return {.tip = state == MAPCELLSTATE_PRODUCING ? std::move(producingTip) : "tip.building_is_busy"};
}

// The other way round from the board producers: two states bar the pool, and all others open its
// overlay.
Route poolRoute(CellState state) {
    const bool busy = state == MAPCELLSTATE_BUILD_FINISHED || state == MAPCELLSTATE_PRODUCING;
    return busy ? Route{.tip = "tip.building_is_busy"} : Route{.overlay = "pop_build_sporeling_production"};
}

Route routeOf(const MapItemRecord& record) {
    const auto is = [&record](std::string_view family) { return record.buildId.starts_with(family); };
    // Comes before the families, so that a building under construction gives this tip whatever its
    // id. The families are prefixes, so "lorry" takes in each id that begins with it.
    if (record.state == MAPCELLSTATE_BUILDING) return {.tip = "tip.building_is_building"};
    if (is("lorry")) return boardProducerRoute(record.state, "tip.building_is_delivering");
    if (is("breed")) return boardProducerRoute(record.state, "tip.building_is_breeding");
    if (is("sporemachine") || is("automat")) return {.overlay = "pop_build_detail_productselect"};
    if (is("spawningpool")) return poolRoute(record.state);
    return {.overlay = "pop_build_detail"};
}

}  // namespace

std::string buildingName(const Services& services, const std::string& buildId) {
    return services.mgr_lang.getString("build." + buildId + ".name");
}

void enterDetail(const Services& services, const BuildingOverlayParams& building) {
    const MapItemRecord& record = building.mapRec;
    const Route route = routeOf(record);
    if (route.tip.empty()) {
        services.scenes.showOverlay(route.overlay, OPENING, building);
        return;
    }
    // A time that ran out since the last drawing pass would read as nothing.
    const Epoch left = std::max<Epoch>(1, record.endtime - services.now());
    services.effects.showtip(route.tip, buildingName(services, record.buildId),
                             tinyutils::getTimeStringBySec(static_cast<double>(left)));
}

void useBuilding(const Services& services, const BuildingOverlayParams& building) {
    const std::string& buildId = building.mapRec.buildId;
    if (buildId.starts_with("boat")) {
        services.scenes.showOverlay("pop_travel", OPENING);
    } else if (buildId.starts_with("museum")) {
        // An id without a level opens the museum as level 1.
        const MuseumParams hall{BuildId::parse(buildId).level.value_or(1)};
        services.scenes.showOverlay("pop_museum", OPENING, hall);
    } else {
        enterDetail(services, building);
    }
}

void enterArena(const Services& services) {
    if (services.mgr_game.sporeling.isSporelingAvailable()) {
        services.scenes.showOverlay("pop_arena", OPENING);
    } else {
        services.notify(services.mgr_lang.getString("msgbox.sporeling_not_available"));
    }
}

}  // namespace velmora
