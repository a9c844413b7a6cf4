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
/// The data of a file is read when it is first asked for: the largest take longer to read than the first
/// frame takes to draw, and that frame needs none of them.
class Sprites {
public:
    Sprites(Core& core, const Tables& tables);

    const ItemSheet itemsSheet;

    const SpriteDataPtr& commonSpriteData() const { return spriteData("sprite_common.jsn"); }
    const SpriteDataPtr& iconSpriteData() const { return spriteData("sprite_icon.jsn"); }
    const SpriteDataPtr& playerSpriteData() const { return spriteData("sprite_body.jsn"); }
    const SpriteDataPtr& bulletSpriteData() const { return spriteData("sprite_bullet.jsn"); }
    const SpriteDataPtr& cdSpriteData() const { return spriteData("sprite_cd.jsn"); }
    /// The data of a file below "dat/", such as "sprite_map.jsn". Each file is read once.
    const SpriteDataPtr& spriteData(std::string_view file) const;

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
    mutable SpriteData::ByName<SpriteDataPtr> spriteDataTemp;
};

}  // namespace velmora
