// The bot's visits to the museum, the appraiser and the goblin, and its trips to the forest.
#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "play/bot.h"
#include "play/bot_plan.h"
#include "screens/economy/scn_goblin_exchange.h"
#include "screens/hub/scn_map.h"
#include "widgets/obj_itemicon.h"

namespace velmora {

using namespace bot_plan;

// Tries the guide, the appraiser, the goblin and the museum in that order and stops at the first
// that takes the turn. A guide or trader who does not respond lets the next one have a try.
bool Bot::meetNpcs() {
    if (sight.scene() != "scn_map" || sight.land() != HOME || !landTakesTouches()) return false;
    // The guide is asked what next now and then; the trades are tried while their goods are at hand.
    if (!recentlyTried("guide", GUIDE_EVERY)) {
        if (tapCell(HOME_GUIDE) && sight.shows("btnContinue")) {
            clearInterruptions();
            // The step is part of the milestone's name, so each new step is recorded once and a
            // repeated one adds nothing.
            line.reach(fmt::format("guide step {}", sight.count("npc_guide")));
            return true;
        }
    }
    if (sight.held("mystery_cap") > 0 && !recentlyTried("appraiser", RETRY_AFTER)) {
        if (meet(HOME_APPRAISER, "scn_appraisal")) return true;
    }
    if (!recentlyTried("goblin", GOBLIN_EVERY)) {
        if (meet(HOME_GOBLIN, "scn_goblin_exchange")) return true;
    }
    if (!recentlyTried("museum", GOBLIN_EVERY)) return donate();
    return false;
}

// Returns false only when the land shows no idle museum. A window that fails to open is cleared
// and still uses up the turn.
bool Bot::donate() {
    for (const SeenCell& cell : sight.cells()) {
        if (kindOf(cell.buildId) != "museum" || cell.state != MAPCELLSTATE_IDLE) continue;
        if (!tapCell(cell.cell) || !reaches("pop_museum", 2s)) {
            clearInterruptions();
            return true;
        }
        // Every hall, from the highest open one down, gets what the bag can show in it.
        for (int hall = 0; hall < MOST_HALLS; ++hall) {
            // The first button is pressed for as long as it stays enabled, so a hall is used up
            // before the next is shown.
            while (sight.isEnabled("btnDonate", 1)) {
                press("btnDonate", 1);
                line.reach("first museum donation");
            }
            const std::string before = sight.text("lblLevel");
            press("btnPrev");
            // A level label that btnPrev leaves unchanged is taken as the lowest hall. MOST_HALLS
            // bounds the loop in case the label keeps changing.
            if (sight.text("lblLevel") == before) break;
        }
        press("btnClose");
        return true;
    }
    return false;
}

// The first tap may only bring up something that clearInterruptions() has to close, so a second
// tap gives the trade's scene another chance to open.
bool Bot::meet(CellPos npc, std::string_view trade) {
    for (int taps = 0; taps < 2; ++taps) {
        if (!tapCell(npc)) return false;
        clearInterruptions();
        if (reaches(trade, 2s)) return true;
    }
    return false;
}

// Takes one step for each call and returns true on every path. A finished appraisal is claimed
// before another is begun, and the exits are tried only when neither can be done.
bool Bot::appraise() {
    if (sight.isEnabled("btnClaim")) {
        press("btnClaim");
        line.reach("first appraisal");
        return true;
    }
    if (sight.isEnabled("btnBegin") && sight.held("mystery_cap") > 0) {
        press("btnBegin");
        // The result of the wait is not needed: if the claim is not ready after 10 seconds, a
        // later call looks at the buttons again.
        driver().waitUntil([this] { return sight.isEnabled("btnClaim"); }, 10s);
        return true;
    }
    for (const char* id : {"btnOK", "btnClose", "btnQuit"}) {
        if (sight.isEnabled(id)) {
            press(id);
            return true;
        }
    }
    driver().wait(500ms);
    return true;
}

bool Bot::grubTakesKept() const {
    // He takes the first six of his wants that the bag holds, in the order that he shows them.
    std::vector<std::string> taken;
    for (const DisplayObject* layer : driver().elements("layerItems")) {
        const auto* items = dynamic_cast<const Group*>(layer);
        for (const DisplayObject* shown : items ? items->children() : std::vector<DisplayObject*>()) {
            const auto* icon = dynamic_cast<const ItemIcon*>(shown);
            // Wants that the bag lacks do not use up one of the places, so a later want can move
            // up into the first ITEMS_TAKEN.
            if (icon && sight.held(icon->itemData.id) > 0 && taken.size() < GoblinExchangeScene::ITEMS_TAKEN)
                taken.push_back(icon->itemData.id);
        }
    }
    // An item at or below its reserve blocks the trade: with 2 reserved, holding 2 blocks it and
    // holding 3 does not.
    return std::ranges::any_of(taken, [this](const std::string& id) {
        const auto kept = reserve.find(id);
        return kept != reserve.end() && sight.held(id) <= kept->second;
    });
}

bool Bot::exchange() {
    if (sight.isEnabled("btnOK") && !grubTakesKept()) {
        // The amounts before the press are the yardstick: the trade counts only if one of them has
        // grown afterwards.
        const Amount chests = sight.held("goblin_chest");
        const Amount lanterns = sight.held("mushroom_4_6");
        press("btnOK");
        if (sight.shows("lblMsg")) {
            clearInterruptions();  // He still lacks something.
        } else if (sight.held("goblin_chest") > chests || sight.held("mushroom_4_6") > lanterns) {
            line.reach("first goblin exchange");
            // Returns without pressing btnQuit, so a later call can try another trade.
            return true;
        }
    }
    if (sight.isEnabled("btnQuit")) press("btnQuit");
    return true;
}

bool Bot::comeHome() {
    if (sight.scene() != "scn_map" || sight.land() != FOREST || !landTakesTouches()) return false;
    line.reach("visited the forest");
    return sail(FOREST_DOCK, "btnMushroomland");
}

bool Bot::goToForest() {
    if (sight.scene() != "scn_map" || sight.land() != HOME || !landTakesTouches()) return false;
    const auto dock = sight.cell(HOME_DOCK);
    // kindOf() drops the level, so a boat of any level will do, but it has to be idle.
    if (!dock || kindOf(dock->buildId) != "boat" || dock->state != MAPCELLSTATE_IDLE) return false;
    if (recentlyTried("forest", FOREST_EVERY)) return false;
    return sail(HOME_DOCK, "btnForestLand");
}

// Returns false only when the dock could not be tapped. The note is written after the wait and
// reads the land then shown, so it tells where the bot is, not which button it pressed.
bool Bot::sail(CellPos dock, std::string_view button) {
    if (!tapCell(dock)) return false;
    if (!reaches("pop_travel", 3s) || !sight.shows(button)) {
        clearInterruptions();
        return true;
    }
    press(button);
    reaches("scn_map", 10s);
    settle();
    line.note("sailed to " + sight.land());
    return true;
}

}  // namespace velmora
