#pragma once

#include <set>

#include "game/definitions.h"
#include "map/map_window.h"

namespace velmora {

class ASprite;
class MapObject;

/// The groups of a map, from the back.
enum class Depth {
    Ground,
    Behind,  ///< What stands in the player's row or above it.
    Player,  ///< Stays where it is on the screen during a step.
    InFront,
    Floating,
};

/// The animated sprite on one layer of one cell.
struct LayerSprite {
    Handle<ASprite> sprite;
    const MapCellDefinition* shown = nullptr;
    bool inUse = false;
};

/// Draws the window. A pass that finds nothing changed makes nothing and moves nothing.
class MapRenderer {
public:
    /// The sprite layer of the ground's own scenery; map layer k is sprite layer k + 1.
    static constexpr int TERRAIN_LAYER = 1;

    explicit MapRenderer(MapObject& map);

    /// The cells drawn so far in this visit, by the terrain of their script.
    std::map<std::string, std::set<CellPos>, std::less<>> terrainTable;

    Group& depthGroup(Depth depth) const { return *depthGroups[static_cast<std::size_t>(depth)]; }
    /// A group above all buildings that stays on the cell's position, and is hidden while the cell is not
    /// drawn: for overlays, emitters and previews.
    Group& attachmentsOf(CellPos cell);
    /// Puts an object on the player's cell, where it stays during steps.
    void insertObj(DisplayObject& object);

    /// Plays an animation of the common sprites once over a cell of the window.
    void addSprite(CellPos cell, const std::string& animation);
    void addSpriteBySenary(const RingSlot& slot, const std::string& animation);

    /// Null when the layer has no sprite.
    const LayerSprite* layerSprite(CellPos cell, int layer) const;
    /// Of a slot's ground and of everything that stands on it.
    void setAlpha(const RingSlot& slot, double alpha);

    void windowMoved() { restack = true; }
    void drawWindow();

private:
    void drawCell(RingSlot& slot);
    void drawGround(RingSlot& slot, const MapCellDefinition* terrain);
    void drawLayerSprite(const RingSlot& slot, int layer, const MapCellDefinition* definition);
    void configure(LayerSprite& layer, const MapCellDefinition& definition);
    void applyTerrain(RingSlot& slot);
    void placeAttachments(CellPos cell, Group& group) const;
    void removeUnusedSprites();
    const MapCellDefinition* definitionOf(int cellId) const;
    bool isOutside(const RingSlot& slot) const;

    MapObject& map;
    std::array<Group*, 5> depthGroups{};
    std::map<std::pair<CellPos, int>, LayerSprite> spriteList;
    std::map<CellPos, Handle<Group>> attachments;
    /// What this pass draws from here on must be put on top again, as something before it is new or has
    /// moved.
    bool restack = true;
};

}  // namespace velmora
