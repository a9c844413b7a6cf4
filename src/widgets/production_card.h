#pragma once

#include "game/definitions.h"
#include "ui/tui_event.h"
#include "ui/tui_object.h"
#include "widgets/item_sprite.h"

namespace velmora {

class GameManager;
class Widgets;

/// One production as the player is offered it: what it takes, what it gives, how long it runs, and the
/// button "btnProduct". Its origin is its centre.
struct ProductionCard {
    Handle<TuiObject> layout;
    // Each is empty when the production has no such thing.
    Handle<ItemSprite> buttonIcon;
    Handle<ItemSprite> mIcon;
    Handle<ItemSprite> pIcon;
};

/// Adds a card to `parent`, with the time that the production takes in the building `buildId`. An id without
/// a definition gives the bare layout.
ProductionCard createProductionTui(Widgets& widgets, Group& parent, std::string_view productionId,
                                   std::string_view buildId, TuiHandler handler,
                                   const std::string& file = "ui_production_item.tui");

/// How long a run takes in that building with the help of the idle ones, such as "9m".
std::string productionTimeText(const GameManager& mgr_game, const ProductionDefinition& production,
                               std::string_view buildId);

}  // namespace velmora
