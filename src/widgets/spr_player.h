#pragma once

#include "game/definitions.h"
#include "game/table.h"
#include "ui/asprite.h"

namespace velmora {

class Widgets;

enum class Facing { Left, Right };

/// A sporeling, put together from the body parts of its three mushrooms. Its origin is between its feet.
/// It shows nothing until it stands or attacks: `parent.add<SporelingSprite>(widgets, mushrooms).stand()`.
class SporelingSprite : public Group {
public:
    SporelingSprite(Display& display, Widgets& widgets, IdList mushrooms);

    ASprite& sprite;

    /// The order of the list does not count. A mushroom that is absent or unknown changes no part.
    void setByMushrooms(IdList mushrooms);
    /// The module that has replaced each body part.
    const ModuleReplacements& model() const { return parts; }

    void setDir(Facing facing);
    Facing dir() const { return xScale < 0 ? Facing::Left : Facing::Right; }
    /// With a suffix, the animations are "stand_<suffix>" and "attack_<suffix>".
    void setSuffix(std::string suffix) { strSuffix = std::move(suffix); }

    void stand();
    /// Strikes once, stands again and then calls `onDone`.
    void attack(std::function<void()> onDone = {});
    void pause() { sprite.pause(); }
    void resume() { sprite.resume(); }
    /// Stops and empties it for good. Removing it needs no such call.
    void clear() { sprite.clear(); }

private:
    void takePart(const ItemDefinition& mushroom, const std::string& part);
    bool select(const std::string& action);

    const Table<ItemDefinition>& itemsData;
    ModuleReplacements parts;
    std::string strSuffix;
};

/// Sorts ids such as "mushroom_2_5" by their two numbers: the order in which they give body parts.
void sortMushrooms(IdList& mushrooms);

}  // namespace velmora
