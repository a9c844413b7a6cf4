/*
 * Draws the window cell by cell, reusing what earlier passes made. A slot keeps its ground group
 * and swaps the picture in it, while the sprites on the layers are kept by cell and layer, so they
 * survive a step. The shared restack flag decides whether a pass also reorders and repositions; it
 * is raised when the window moves or something new is made, and lowered after the cells are drawn.
 * A pass marks the sprites it uses and drops the rest at its end. A cell's script runs right after
 * the cell is drawn.
 */
#include "map/map_renderer.h"

#include <utility>

#include "map/obj_map.h"

namespace velmora {

namespace {

/// Of a cell on which the building being placed cannot stand.
constexpr double UNFIT_ALPHA = 0.5;
constexpr Point EFFECT_OFFSET{0, -10};
constexpr double EFFECT_SCALE = 1.1;

/// Pictures that a script has added must not read backwards on a mirrored sprite.
void keepImagesUnmirrored(ASprite& sprite) {
    for (DisplayObject* child : sprite.children()) {
        // Two mirrorings cancel: under a sprite with xScale -2, a child at 1 becomes -1 and shows
        // at 2.
        if (!child->asGroup()) child->xScale = std::copysign(child->xScale, sprite.xScale);
    }
}

}  // namespace

MapRenderer::MapRenderer(MapObject& map) : map(map) {
    // Made in the order of Depth, so that its values serve as indices here and later groups lie
    // above earlier ones.
    for (Group*& group : depthGroups) {
        group = &map.add<Group>();
    }
}

Group& MapRenderer::attachmentsOf(CellPos cell) {
    Handle<Group>& kept = attachments[cell];
    // An empty handle, as for a cell asked about for the first time, means that a group has to be
    // made.
    if (kept) return *kept;
    Group& group = depthGroup(Depth::Floating).add<Group>();
    placeAttachments(cell, group);
    kept = group;
    restack = true;
    return group;
}

void MapRenderer::placeAttachments(CellPos cell, Group& group) const {
    group.moveTo(offsetBetween(map.window.pos(), cell));
    group.isVisible = map.window.isInRange(cell);
}

void MapRenderer::insertObj(DisplayObject& object) {
    depthGroup(Depth::Player).insert(object);
    object.moveTo({});
}

void MapRenderer::addSprite(CellPos cell, const std::string& animation) {
    if (const RingSlot* slot = map.window.getCellLayer(cell)) addSpriteBySenary(*slot, animation);
}

void MapRenderer::addSpriteBySenary(const RingSlot& slot, const std::string& animation) {
    // Goes on the stage in content coordinates, so a step that slides the map does not carry the
    // effect along.
    const Playback playback{animation, map.localToContent(slot.position) + EFFECT_OFFSET};
    map.widgets.sprites.playOnce(map.display.stage(), playback).setScale(EFFECT_SCALE);
}

const LayerSprite* MapRenderer::layerSprite(CellPos cell, int layer) const {
    const auto found = spriteList.find({cell, layer});
    return found != spriteList.end() && found->second.sprite ? &found->second : nullptr;
}

void MapRenderer::setAlpha(const RingSlot& slot, double alpha) {
    // The ground of a cell dimmed as unfit keeps its alpha through a cross-fade.
    if (slot.group && slot.canSelect) slot.group->alpha = alpha;
    for (int layer = TERRAIN_LAYER; layer <= TERRAIN_LAYER + map.ground.mapData.layerCount; ++layer) {
        if (const LayerSprite* drawn = layerSprite(slot.pos(), layer)) drawn->sprite->alpha = alpha;
    }
}

void MapRenderer::drawWindow() {
    if (restack) {
        // Slots whose new cell lies outside the map are skipped below and would go on showing
        // their former cell; drawGround shows the others again.
        for (const RingSlot& slot : map.window.slots()) {
            if (slot.group) slot.group->isVisible = false;
        }
        for (const auto& [cell, group] : attachments) {
            if (group) placeAttachments(cell, *group);
        }
    }
    // By index, as a script may lead the host to move the window or to remove the map.
    const auto& order = map.window.drawingOrder();
    for (std::size_t i = 0; i < order.size() && map.isEnabled(); ++i) {
        if (map.ground.isInner(order[i]->pos())) drawCell(*order[i]);
    }
    restack = false;
    removeUnusedSprites();
    map.selection.placeMarker();
}

void MapRenderer::drawCell(RingSlot& slot) {
    const CellPos cell = slot.pos();
    const MapCellDefinition* terrain = definitionOf(map.ground.mapData.cellAt(cell)->terrain);
    drawGround(slot, terrain);
    drawLayerSprite(slot, TERRAIN_LAYER, terrain);
    for (int layer = 1; layer <= map.ground.mapData.layerCount; ++layer) {
        drawLayerSprite(slot, TERRAIN_LAYER + layer, definitionOf(map.ground.layerAt(cell, layer)));
    }
    if (restack) {
        const auto attached = attachments.find(cell);
        if (attached != attachments.end() && attached->second) attached->second->toFront();
    }
    map.scripts.runEventPhase(cell, phase::ON_UPDATE);
    if (map.isEnabled()) applyTerrain(slot);
}

void MapRenderer::drawGround(RingSlot& slot, const MapCellDefinition* terrain) {
    if (!slot.group) {
        slot.group = depthGroup(Depth::Ground).add<Group>();
        slot.group->setScale(MAPCELL_SCALE);
        slot.group->moveTo(slot.position);
    }
    if (terrain && !slot.terrainSprite) {
        slot.terrainSprite = map.widgets.sprites.newItemSprite(*slot.group, terrain->terrain_id);
        // The picture is a little narrower than the grid, and the sky would show between neighbours.
        slot.terrainSprite->xScale = MAPCELL_WIDTH / MAPCELL_PIC_WIDTH;
    }
    if (terrain) slot.terrainSprite->change(terrain->terrain_id);
    if (slot.terrainSprite) slot.terrainSprite->isVisible = terrain != nullptr;
    if (restack) slot.group->toFront();
    // Set afresh whenever the cell is drawn, which also undoes the dimming that applyTerrain left
    // in placement mode.
    slot.group->alpha = isOutside(slot) ? MAP_OUTSIDE_ALPHA : 1;
    slot.group->isVisible = true;
}

void MapRenderer::drawLayerSprite(const RingSlot& slot, int layer, const MapCellDefinition* definition) {
    // A hidden layer leaves here before its sprite is marked as in use, so the end of the pass
    // removes the sprite.
    if (!definition || definition->sprite_dat.empty()) return;
    LayerSprite& drawn = spriteList[{slot.pos(), layer}];
    drawn.inUse = true;
    if (drawn.shown != definition) configure(drawn, *definition);

    ASprite& sprite = *drawn.sprite;
    if (restack) {
        // Of the sprites that do not float, only those in rows below the player's, with y above 0,
        // cover the player.
        const Depth standing = slot.position.y > 0 ? Depth::InFront : Depth::Behind;
        depthGroup(definition->sprite_float ? Depth::Floating : standing).insert(sprite);
        sprite.moveTo(slot.position +
                      Point{definition->sprite_offx, definition->sprite_offy} * MAPCELL_SCALE);
    }
    if (isOutside(slot)) {
        sprite.alpha = MAP_OUTSIDE_ALPHA;
        sprite.pause();
    } else {
        sprite.resume();
    }
}

void MapRenderer::configure(LayerSprite& layer, const MapCellDefinition& definition) {
    // The sprite is replaced only when sprite_dat differs; another definition with the same one
    // just sets it up again.
    if (!layer.shown || layer.shown->sprite_dat != definition.sprite_dat) {
        layer.sprite.remove();
        layer.sprite = map.widgets.sprites.newASprite(depthGroup(Depth::Behind), definition.sprite_dat);
    }
    layer.shown = &definition;
    // Besides the new order, this makes drawLayerSprite move the sprite from the Behind group,
    // where it was made, to its proper place.
    restack = true;

    ASprite& sprite = *layer.sprite;
    for (const auto& [module, replacement] : definition.model) {
        sprite.replaceModuleByName(module, replacement);
    }
    animateMapCell(sprite, definition);
    sprite.xScale = MAPCELL_SCALE * definition.sprite_x_scale;
    sprite.yScale = MAPCELL_SCALE * definition.sprite_y_scale;
    sprite.isVisible = definition.sprite_visible;
    keepImagesUnmirrored(sprite);
}

void MapRenderer::applyTerrain(RingSlot& slot) {
    const std::string terrain = map.scripts.terrainAt(slot.pos());
    slot.canSelect = map.selection.allows(terrain);
    if (!slot.canSelect) slot.group->alpha = UNFIT_ALPHA;
    // Cells are only added here, so the table still holds those that have left the window.
    if (!terrain.empty()) terrainTable[terrain].insert(slot.pos());
}

void MapRenderer::removeUnusedSprites() {
    for (auto entry = spriteList.begin(); entry != spriteList.end();) {
        // Reads the mark and clears it for the next pass in one go.
        if (std::exchange(entry->second.inUse, false)) {
            ++entry;
        } else {
            entry->second.sprite.remove();
            entry = spriteList.erase(entry);
        }
    }
}

const MapCellDefinition* MapRenderer::definitionOf(int cellId) const {
    // Zero and negative ids, HIDDEN among them, mean nothing to draw; an unknown positive id is
    // reported and then treated the same.
    if (cellId <= 0) return nullptr;
    const MapCellDefinition* definition = map.mgr_game.tables.mapCellData.find(cellId);
    if (!definition) map.display.missing.report("map cell", std::to_string(cellId));
    return definition;
}

bool MapRenderer::isOutside(const RingSlot& slot) const {
    return slot.ring > map.window.getRenderLevel();
}

}  // namespace velmora
