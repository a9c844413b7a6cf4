/*
 * Builds pictures under a group that the caller names, from sprite data, the item sheet and rows
 * of the game's tables. Animated sprites take their data from spriteData(), which fills its map on
 * the first request for a file name and answers later ones from there. Icons are frames of the one
 * item sheet. Map cells, item pictures and portraits start from a table lookup, and a missing row
 * leads to an empty layer or the unknown mark, so callers get a display object back either way.
 */
#include "widgets/sprites.h"

#include "core/core.h"
#include "game/tables.h"

namespace velmora {

namespace {

constexpr double PORTRAIT_SCALE = 1.5;

}  // namespace

void animateMapCell(ASprite& sprite, const MapCellDefinition& cell) {
    sprite.setAnimation(cell.sprite_ani);
    // A loop value of 0 asks for a still, so the sprite stops before it is set to sprite_frame;
    // other values go to play() as they are.
    if (cell.sprite_loop == 0) {
        sprite.stop();
        sprite.setFrame(cell.sprite_frame, true);
    } else {
        sprite.play(cell.sprite_loop);
    }
}

Sprites::Sprites(Core& core, const Tables& tables) : itemsSheet(core), core(core), tables(tables) {}

const SpriteDataPtr& Sprites::spriteData(std::string_view file) const {
    // The lookup inserts an empty entry for a new name, which the line after it fills.
    SpriteDataPtr& data = spriteDataTemp[std::string(file)];
    if (!data) data = newSpriteData(core, std::string("dat/").append(file));
    return data;
}

ItemSprite& Sprites::newItemSprite(Group& parent, std::string_view frame, std::string_view mask) const {
    auto& sprite = parent.add<ItemSprite>(itemsSheet, frame);
    if (!mask.empty()) sprite.setMask(core.mgr_res.picture(mask).texture);
    return sprite;
}

ASprite& Sprites::newASprite(Group& parent, std::string_view file) {
    return parent.add<ASprite>(core, spriteData(file));
}

ASprite& Sprites::playLooping(Group& parent, const Playback& playback) const {
    return velmora::playLooping(core, parent, commonSpriteData(), playback);
}

ASprite& Sprites::playOnce(Group& parent, const Playback& playback, std::function<void()> onDone) const {
    return velmora::playOnce(core, parent, commonSpriteData(), playback, std::move(onDone));
}

MapCellLayer& Sprites::newMapCellLayer(Group& parent, int cellId, Terrain terrain) {
    auto& layer = parent.add<MapCellLayer>();
    const MapCellDefinition* cell = tables.mapCellData.find(cellId);
    if (!cell) {
        core.engine.missing.report("map cell", std::to_string(cellId));
        return layer;
    }
    if (terrain == Terrain::With) layer.terrainSprite = newItemSprite(layer, cell->terrain_id);
    if (cell->sprite_dat.empty()) return layer;

    ASprite& sprite = newASprite(layer, cell->sprite_dat);
    layer.sprite = sprite;
    sprite.moveTo({cell->sprite_offx, cell->sprite_offy});
    sprite.xScale = cell->sprite_x_scale;
    sprite.yScale = cell->sprite_y_scale;
    animateMapCell(sprite, *cell);
    return layer;
}

ItemSprite& Sprites::newItemPicture(Group& parent, std::string_view itemId) const {
    const ItemDefinition* item = tables.itemsData.find(itemId);
    return newItemSprite(parent, item ? item->icon : ItemSprite::UNKNOWN);
}

DisplayObject& Sprites::getPotrait(Group& parent, int npcId) const {
    const NpcStep* npc = tables.npcData.find(npcId);
    // The icon comes first, and the model is used only where the icon is empty.
    if (npc && !npc->potrait_icon.empty()) return newItemSprite(parent, npc->potrait_icon);
    if (!npc || npc->potrait_model.empty()) return newItemSprite(parent, ItemSprite::UNKNOWN);

    auto& face = parent.add<ASprite>(core, playerSpriteData());
    // Each pair names a part of the player's body data and what takes its place on this face.
    for (const auto& [part, replacement] : npc->potrait_model) {
        face.replaceModuleByName(part, replacement);
    }
    face.setAnimation("portrait");
    face.setFrame(1);
    face.setScale(PORTRAIT_SCALE);
    return face;
}

}  // namespace velmora
