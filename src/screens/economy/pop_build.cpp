/*
 * Lists the buildings on offer for the current map, shows the level of its magicwood, and passes
 * an order to the hub. create reads the map's name once and uses it for both parts. The list holds
 * pointers to definitions, not copies, so these must outlive it. A tap on a row's build button
 * comes back through the list's callback and ends in order.
 */
#include "screens/economy/pop_build.h"

#include "screens/economy/price.h"
#include "ui/ui_customlist.h"
#include "widgets/upgrade_page.h"

namespace velmora {

namespace {

/// What the panel's frame and heading take from the list. Its foot, where the arrow's tip rests, reaches a
/// little into the frame.
constexpr Size LIST_MARGIN{20, 122};
constexpr double ROW_HEIGHT = 120;
constexpr double MAGICWOOD_SCALE = 0.8;

using Entry = const BuildingDefinition*;
using BuildList = CustomList<Entry>;

}  // namespace

void BuildListOverlay::create() {
    popUp("pop_build.tui");
    closeOn("btnClose");
    const std::string map = mgr_game.getString("map");
    listBuildings(mgr_game.buildings.getBuildingTask(map));
    showMagicwood(map);
}

void BuildListOverlay::listBuildings(const Buildings::Definitions& buildings) {
    const TuiObject& panel = element("pnl");
    // A panel of 340 by 522 gives a list of 320 by 400, in which a row is 320 wide and 120 high.
    const Rect frame{0, 0, panel.tui_content_width - LIST_MARGIN.width,
                     panel.tui_content_height - LIST_MARGIN.height};
    // The frame is captured by value, since the list keeps the callback after this method has
    // returned.
    const auto makeRow = [this, frame](BuildList& list, int index, Entry building) {
        TuiObject& row = list.loadRow("ui_build_item.tui", index, Size{frame.width, ROW_HEIGHT});
        fillRow(row, *building);
        return &row;
    };
    const auto onRowTouched = [this](BuildList& list, int index, const TuiEvent& event) {
        // The index counts from 1, the items from 0.
        if (event.id == "btnBuild") order(*list.items.at(index - 1));
    };

    auto& list = group("layerList")
                     .add<BuildList>(mgr_tui, ListOptions<Entry>{.rect = frame,
                                                                 .onItemCreate = makeRow,
                                                                 .onItemEvent = onRowTouched,
                                                                 .hideScrollBar = true,
                                                                 .hideBackground = true,
                                                                 .arrowfile = LIST_ARROW});
    for (const Entry building : buildings) {
        list.add(building);
    }
    element("layerEmpty").isVisible = buildings.empty();
}

void BuildListOverlay::fillRow(TuiObject& row, const BuildingDefinition& building) {
    sprites.newMapCellLayer(row.group("layerIcon"), building.mapcell().layer1);
    // A building with the id "hut" takes its texts from "build.hut.name" and "build.hut.desc".
    row.label("lblName").setText(mgr_lang.getString("build." + building.id + ".name"));
    row.label("lblDesc").setText(mgr_lang.getString("build." + building.id + ".desc"));
    showBuildCost(widgets, building.build_cost, row.group("layerPrice").group("layerIcon"),
                  row.label("lblPrice"), row.label("lblDuration"));
}

void BuildListOverlay::showMagicwood(const std::string& map) {
    const auto wood = mgr_game.buildings.getMagicwoodId(map);
    // A map without a magicwood and a magicwood that the tables lack both give null; the level is
    // then hidden and no picture is made.
    const BuildingDefinition* row = wood ? mgr_game.tables.buildingData.find(wood->buildId) : nullptr;
    TuiText& level = label("lblCurrentLevel");
    level.isVisible = row != nullptr;
    if (!row) return;

    level.setTextParams(row->level);
    MapCellLayer& picture = sprites.newMapCellLayer(group("layerMagicwood"), row->mapcell().layer1);
    picture.setScale(MAGICWOOD_SCALE);
    // Puts the picture behind whatever else the layer holds.
    picture.toBack();
}

void BuildListOverlay::order(const BuildingDefinition& building) {
    // When the price check fails the overlay stays open, so the player can choose something else.
    if (!checkPrice(*this, building.build_cost)) return;
    if (Hub* map = hub()) map->startABuild(building.id);
    close();
}

}  // namespace velmora
