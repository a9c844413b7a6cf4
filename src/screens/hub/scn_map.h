#pragma once

#include "screens/hub/building_placement.h"
#include "screens/hub/cell_particles.h"
#include "screens/hub/selected_building.h"
#include "screens/hub/watering_can.h"
#include "screens/hub/wild_mushrooms.h"
#include "screens/screen.h"

namespace velmora {

/// The hub: the current land inside its counters and buttons. Every other screen returns here.
class MapScene final : public Screen, public Hub, private MapHost {
public:
    using Screen::Screen;

    /// Null when the land could not be loaded; the scene then does nothing.
    MapObject* map() const { return land ? &land->map : nullptr; }

    void updateHud() override;
    void startABuild(const std::string& buildId) override;
    void upgradeBuild(CellPos cell) override;
    void changeCellState(CellPos cell, CellState state, std::optional<int> productionIdx) override;
    bool consumeMaterial(CellPos cell, int productionIdx) override;

    /// Plays an animation once in the middle of the screen.
    void addEffectSprite(SpriteDataPtr data, const std::string& animation, double scale = 1,
                         std::function<void()> onDone = {});

private:
    /// The map and everything that works on it.
    struct Land {
        Controls& screen;
        MapObject& map;
        HubCounters counters;
        BuildingPlacement placement{screen, map, counters};
        SelectedBuilding selected{screen, map, counters};
        WildMushrooms wildMushrooms{screen, map, counters};
        WateringCan wateringCan{screen, map};
        CellParticles particles{screen.ui.aparticle, map};

        Land(Controls& screen, MapObject& map);
    };

    void create() override;
    void show(Phase phase) override;
    void destroy() override;
    bool onTUIEvent(const TuiEvent& event) override;

    /// The stored land, or the first when the save names none of them.
    std::string landToShow();
    void showBackdrop(const MapObject* shown);
    void enterLand();
    void bindPad();
    void bindScreens();
    void search();
    bool pan(const TouchEvent& touch);
    void update();
    void offerGift();

    // What the map tells its host; in map_events.cpp.
    void onSelected(CellPos cell, const MapItemRecord* mapRec) override;
    void onShowBuildingDetail(const BuildingTap& tap) override;
    TuiObject* createMapCellStateLayer(Group& parent, const std::string& tui) override;
    void onConsume(const GoodsMoved& material) override;
    void onGain(const GoodsMoved& product, Amount total) override;
    void onAddParticle(const std::string& particle, CellPos cell, Point offset) override;
    void onRemoveParticle(CellPos cell) override;
    void onShowAppraisal(const QuestData& questData) override;
    void onShowGoblinExchange(const QuestData& questData) override;
    void onShowArena() override;

    std::optional<Land> land;
    Point panStart;
    bool giftOffered = false;
};

}  // namespace velmora
