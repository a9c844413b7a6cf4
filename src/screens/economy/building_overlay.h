#pragma once

#include "screens/screen.h"

namespace velmora {

/// The base of the overlays of a tapped building: its name, its Upgrade page, the two tabs, and the way to
/// a board. A layout with tabs embeds "ui_build_frame.tui" and adds a "layerProduce" of its own.
class BuildingOverlay : public Overlay {
public:
    using Overlay::Overlay;

protected:
    enum class Page { Produce = 1, Upgrade };

    /// Pops the layout up, fills the name and the Upgrade page, and wires "btnClose" and "btnUpgrade".
    void showBuilding(const std::string& file);
    /// Wires the tabs and shows the first.
    void addTabs();
    void updatePageControl(Page page);
    /// Shows or hides what the first tab holds.
    virtual void showProducePage(bool shown);
    /// At the top level the Upgrade page ends with its card, and so may "sprPanel", a little below it and
    /// below `roomBelowCard` more; otherwise the panel is as the layout has it. Its top stays. Tells how much
    /// shorter than in the layout it is.
    double fitPanel(bool toUpgradePage, double roomBelowCard = 0);

    /// Null when the tables lack the building.
    const BuildingDefinition* definition() const;
    /// Null at the top level.
    const BuildingDefinition* nextLevel() const;
    /// The length of the building's production list.
    int productionCount() const;
    /// From 1; empty for a position that the list lacks.
    std::string productionIdAt(int productionIdx) const;
    /// Null for "halt" too.
    const ProductionDefinition* productionAt(int productionIdx) const;

    /// False, after a tip, when the player has too little of the production's material.
    bool checkMaterial(const ProductionDefinition& production) const;
    /// One of the production's boards, marked with this cell. None, which is logged, when it makes no board.
    std::optional<MatchRec> drawBoard(int productionIdx);
    /// Leaves for the board if `pay`, whose changes make one save, has taken the price. Otherwise it tips,
    /// and gives the buttons back.
    void payAndPlay(MatchRec board, const std::function<bool()>& pay);
    /// Disables every button, for the time between a tap and its board.
    void lockButtons();

    /// The tapped building, from `showBuilding` on.
    BuildingOverlayParams building;

private:
    void upgrade();
    void unlockButtons();

    std::optional<Page> pcIndex;
    std::optional<double> layoutPanelHeight;
    std::vector<Handle<TuiButton>> lockedButtons;
};

}  // namespace velmora
