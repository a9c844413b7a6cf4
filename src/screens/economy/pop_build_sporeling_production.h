#pragma once

#include "screens/economy/building_overlay.h"
#include "screens/economy/sporeling_manuals.h"
#include "widgets/spr_player.h"

namespace velmora {

/// The spawning pool: hatches a sporeling from three mushrooms and a board, and looks after the one it holds.
class SporelingPoolOverlay final : public BuildingOverlay {
public:
    using BuildingOverlay::BuildingOverlay;

    static constexpr int SLOTS = 3;

private:
    void create() override;
    void showProducePage(bool shown) override;
    bool holdsSporeling() const { return building.mapRec.state == MAPCELLSTATE_PRODUCED; }

    void chooseMushroom(int slot);
    void updateMushrooms();
    void updateSporeling();
    void showSkills(const TaughtSkills& skills);
    void showButtons(std::optional<bool> alive);
    void goCreateSporeling();
    bool payForSporeling(const ResourceAmount& cost);

    void abandon();
    void remove();
    void reborn();
    /// Sets the pool's cell, if the hub is there to do it.
    void changeCell(CellState state);

    int currentProductionIdx = 0;
    const ProductionDefinition* production = nullptr;  ///< The last of the pool's list; null without one.
    std::array<std::string, SLOTS> mushrooms;
    std::array<Handle<ItemSprite>, SLOTS> slotIcons;
    IdList blockList;
    PipeTable properties;
    Handle<SporelingSprite> player;
    Handle<Group> skillIcons;
    ManualFlags manuals;
};

}  // namespace velmora
