/*
 * Brings forward the end time of one fixed cell on each tap of the water button, by the seconds
 * that the tables give for the current water level.
 */
#include "screens/hub/watering_can.h"

#include <fmt/format.h>

#include "map/obj_map.h"
#include "screens/hub/flying_labels.h"

namespace velmora {

namespace {

constexpr CellPos WATERED_CELL{5, 5};

}  // namespace

WateringCan::WateringCan(Controls& screen, MapObject& map)
    : screen(screen),
      map(map),
      lblWaterLevel(screen.label("lblWaterLevel")),
      layerWaterHint(screen.element("layerWaterHint")) {
    layerWaterHint.isVisible = screen.mgr_game.getInt("sum_water") <= 0;
    screen.on("btnWater", [this] { water(); });
}

void WateringCan::updateLevel() {
    lblWaterLevel.setTextParams(screen.mgr_game.getInt("water_level"));
}

void WateringCan::water() {
    GameManager& mgr_game = screen.mgr_game;
    const auto batch = mgr_game.batch();
    const Epoch seconds = mgr_game.tables.waterLevel(mgr_game.getInt("water_level")).sec;
    // The shift is negative: a level worth 30 seconds passes -30 and throws the label "-30sec".
    // The label depends on the cell's end time having changed, but the hint goes and the tap is
    // counted either way.
    if (map.buildings.changeCellEndTime(WATERED_CELL, -seconds)) {
        Display& display = map.display;
        throwLabel(screen, "ui_spell_effect_label.tui",
                   {.text = fmt::format("{}sec", -seconds),
                    .from = display.centre(),
                    .direction = display.effectsRandom.pick(std::array{-1, 1})});
    }
    layerWaterHint.isVisible = false;
    mgr_game.sum("water");
}

}  // namespace velmora
