#pragma once

#include "ui/asprite.h"
#include "widgets/item_sprite.h"

namespace velmora {

struct MapCellDefinition;
struct Tables;

/// Plays the animation of a map cell on a sprite, or shows its still frame.
void animateMapCell(ASprite& sprite, const MapCellDefinition& cell);

/// The picture of one map cell: its ground and what stands on it. Its origin is the cell's centre.
class MapCellLayer : public Group {
public:
    using Group::Group;

    Handle<ItemSprite> terrainSprite;
    Handle<ASprite> sprite;  ///< Empty for bare ground.

    /// Takes it off the screen, ground, sprite and all; removing it does the same.
    void clear() { removeSelf(); }
};

/// Whether the picture of a map cell includes its ground.
enum class Terrain { With, Without };

/// Holds the game's sprite data and item sheet, and makes pictures from them. Each is added on top of
/// `parent`, at (0, 0), and needs no other clean-up than its removal.
class Sprites {
public:
    Sprites(Core& core, const Tables& tables);

    const SpriteDataPtr commonSpriteData;
    const SpriteDataPtr iconSpriteData;
    const SpriteDataPtr playerSpriteData;
    const SpriteDataPtr bulletSpriteData;
    const SpriteDataPtr cdSpriteData;
    const ItemSheet itemsSheet;

    /// The data of a file below "dat/", such as "sprite_map.jsn". Each file is read once.
    SpriteDataPtr spriteData(std::string_view file);

    /// `mask` is an image file below "res/".
    ItemSprite& newItemSprite(Group& parent, std::string_view frame, std::string_view mask = "") const;
    /// The icon of an item, or the unknown mark for an id that the tables lack.
    ItemSprite& newItemPicture(Group& parent, std::string_view itemId) const;
    /// An idle sprite on the data of that file.
    ASprite& newASprite(Group& parent, std::string_view file);
    /// An animation of the common data that repeats until it is removed.
    ASprite& playLooping(Group& parent, const Playback& playback) const;
    /// An animation of the common data that removes itself and then calls `onDone`.
    ASprite& playOnce(Group& parent, const Playback& playback, std::function<void()> onDone = {}) const;

    /// An id that the table lacks is reported, and gives an empty picture.
    MapCellLayer& newMapCellLayer(Group& parent, int cellId, Terrain terrain = Terrain::With);
    /// The face that a step of the NPC table gives its NPC.
    DisplayObject& getPotrait(Group& parent, int npcId) const;

private:
    Core& core;
    const Tables& tables;
    SpriteData::ByName<SpriteDataPtr> spriteDataTemp;
};

}  // namespace velmora
