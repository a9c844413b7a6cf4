#pragma once

#include "game/amount.h"
#include "game/cell_pos.h"
#include "game/map_item.h"
#include "play/phone.h"

namespace velmora {

/// One drawn cell of the land, as the player sees it.
struct SeenCell {
    CellPos cell;
    Point face;
    std::string terrain;
    std::string buildId;  ///< Empty on a free cell.
    CellState state = MAPCELLSTATE_NAN;
};

/// What a player can see of the game: the screen, the land, the counters and, by opening it, the bag.
class Sight {
public:
    explicit Sight(const Phone& phone) : phone(phone) {}

    std::string scene() const { return driver().app.engine.scenes.currentName(); }
    std::string overlay() const { return driver().app.engine.scenes.overlayName(); }
    bool isChanging() const { return driver().app.engine.scenes.isChanging(); }
    bool hasAlert() const { return driver().app.engine.systemUi.alert() != nullptr; }

    bool shows(std::string_view id) const { return !driver().elements(id).empty(); }
    bool isEnabled(std::string_view id, std::optional<int> number = {}) const;
    std::string text(std::string_view id, std::optional<int> number = {}) const;
    /// The first whole number in a label: "$1,200" is 1200, "29/60" is 29.
    std::optional<Amount> number(std::string_view id, std::optional<int> number = {}) const;

    /// The drawn cells of the land on the hub; none elsewhere.
    std::vector<SeenCell> cells() const;
    std::optional<SeenCell> cell(CellPos position) const;
    /// The name of the land that is shown, from the travel overlay's words; empty away from the hub.
    std::string land() const;

    Amount coins() const { return number("lblCoin").value_or(0); }
    Amount gems() const { return number("lblGem").value_or(0); }
    /// The mushrooms held and the store's limit, from the hub's counter.
    std::pair<Amount, Amount> mushrooms() const;
    /// What the bag holds of an item, as the bag shows it.
    Amount held(std::string_view itemId) const { return driver().app.mgr_game.bag.getItemAmount(itemId); }
    /// A property of the player that a counter or a screen shows.
    Amount count(std::string_view property) const { return driver().app.mgr_game.getInt(property); }

private:
    Driver& driver() const { return phone.driver(); }

    const Phone& phone;
};

/// The kind of a building, without its level: "lorry" for "lorry_2".
std::string kindOf(std::string_view buildId);
/// The level of a building from its id, 0 for none.
int levelOf(std::string_view buildId);

}  // namespace velmora
