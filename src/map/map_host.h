#pragma once

#include "game/hex_rings.h"
#include "map/quest_data.h"
#include "platform/geometry.h"

namespace velmora {

class Group;
class TuiObject;

/// Goods on their way between a cell and a counter or the bag.
struct GoodsMoved {
    std::string style;  ///< A game property or an item.
    Amount amount = 0;
    Point cellOnScreen;
};

/// A building that the player wants to see or use.
struct BuildingTap {
    CellPos cell;
    std::string terrain;
    MapItemRecord mapRec;
    const BuildingDefinition& buildingData;
};

enum class PathMove { Began, Ended };

/// The screen that shows a map, as the map sees it. Every call does nothing unless it is overridden.
class MapHost {
public:
    virtual ~MapHost() = default;

    virtual void beforeRender() {}
    virtual void afterRender() {}
    virtual void refreshed() {}

    /// The player was placed on a cell. `location` and `changeButton` follow, except on a walk.
    virtual void footon(CellPos /*cell*/) {}
    virtual void location(CellPos /*cell*/) {}
    virtual void changeButton(std::string_view /*buttonName*/) {}
    virtual void moveBegan(HexDir /*dir*/) {}
    virtual void pathMove(PathMove /*state*/) {}

    /// A cell was selected, or the selected one changed its state. `mapRec` is null on an empty cell, and
    /// good for this call only.
    virtual void onSelected(CellPos /*cell*/, const MapItemRecord* /*mapRec*/) {}
    virtual void onShowBuildingDetail(const BuildingTap& /*tap*/) {}
    /// Loads the layout `tui` into `parent`. The map places it, fills it in and removes it.
    virtual TuiObject* createMapCellStateLayer(Group& /*parent*/, const std::string& /*tui*/) {
        return nullptr;
    }

    /// The material has been taken already.
    virtual void onConsume(const GoodsMoved& /*material*/) {}
    /// The host sets the property `style` to `total`; an item is in the bag already. What it stores in this
    /// call is saved together with the cell's new state.
    virtual void onGain(const GoodsMoved& /*product*/, Amount /*total*/) {}
    virtual void updateHud() {}

    /// Comes again with every drawing pass. In `MapRenderer::attachmentsOf` an emitter stays with its cell.
    virtual void onAddParticle(const std::string& /*particle*/, CellPos /*cell*/, Point /*offset*/) {}
    virtual void onRemoveParticle(CellPos /*cell*/) {}

    virtual void onShowAppraisal(const QuestData& /*questData*/) {}
    virtual void onShowGoblinExchange(const QuestData& /*questData*/) {}
    virtual void onShowArena() {}
    virtual void gotoMap(const std::string& /*mapName*/, CellPos /*cell*/) {}
    virtual void setHintText(const std::string& /*text*/) {}
};

}  // namespace velmora
