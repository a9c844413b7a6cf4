#pragma once

#include "screens/hub/hub_counters.h"

namespace velmora {

class MapObject;

/// The two cards of the selected building: its name, and its remaining time with the gems that skip it.
class SelectedBuilding {
public:
    SelectedBuilding(Controls& screen, MapObject& map, HubCounters& counters);

    /// `mapRec` is null on an empty cell.
    void select(CellPos cell, const MapItemRecord* mapRec);
    void updateProgress();

private:
    /// What the finish button stands for: the price that the player sees, for that very wait.
    struct Offer {
        CellPos cell;
        CellState state = MAPCELLSTATE_NAN;
        Amount gemAmount = 0;
    };

    void showDetail(const BuildingDefinition& building);
    void openDetail() const;
    void finish();
    Epoch secondsLeft(CellPos cell) const;

    Controls& screen;
    MapObject& map;
    HubCounters& counters;
    TuiObject& layerDetail;
    TuiObject& layerBuildProgress;
    TuiText& lblTimeleft;
    TuiText& lblGemAmount;
    std::optional<CellPos> currentSelected;
    std::optional<Offer> offer;
};

}  // namespace velmora
