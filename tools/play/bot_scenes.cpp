// The way into the game, and the scenes that the bot plays through: boards, duels and what interrupts.
#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "play/bot.h"
#include "play/bot_plan.h"
#include "screens/hub/scn_map.h"

namespace velmora {

using namespace bot_plan;

// The way in.

void Bot::restartSignedIn(std::chrono::seconds away) {
    // What the player has is recognised before the restart, because the check at the end needs
    // this earlier state to compare with the one found on the hub.
    const Recognised left = recognise(driver());
    uploads.look();
    line.restart(away);
    // The game sends its last change as it closes.
    uploads.look();
    // Without the hub there is nothing to compare, so a failed start ends in an exception, while
    // the faults found below are only noted and play goes on.
    if (!enterGame()) throw std::runtime_error(fmt::format("start {} never reached the hub", phone.starts()));
    // enterGame returns as soon as the hub stands, before it looks for an alert, so one that is
    // open over the hub is caught here. It is recorded but not answered.
    if (const auto shown = openAlert(driver().app.engine)) {
        noteFault(fmt::format("start {} asked after the sign-in: {}", phone.starts(), *shown));
    }
    for (const std::string& loss : lossesBetween(left, recognise(driver()))) {
        noteFault(fmt::format("start {} lost {}", phone.starts(), loss));
    }
}

void Bot::noteFault(const std::string& fault) {
    line.note(fault);
    faults.push_back(fault);
}

// Polls the screen and takes at most one step a turn, with the hub checked first. A turn with
// nothing to press waits 500 ms, so a start that shows nothing gives up after 60 turns, about 30
// seconds, and returns false.
bool Bot::enterGame() {
    const std::string_view login = options.signIn ? "btnGC" : "btnGuest";
    for (int tries = 0; tries < 60; ++tries) {
        const std::string scene = sight.scene();
        if (scene == "scn_map" && !sight.isChanging()) {
            line.note("on the hub");
            return true;
        }
        // An alert counts as a fault only when the bot signs in; a guest's start goes on to the
        // buttons below.
        if (const auto shown = openAlert(driver().app.engine); shown && options.signIn) {
            noteFault(fmt::format("start {} asked before the hub: {}", phone.starts(), *shown));
            clearInterruptions();
        } else if (sight.shows(login)) {
            if (options.signIn) ++line.signIns;
            press(login);
        } else if (sight.shows("btnSkip")) {
            press("btnSkip");
        } else if (scene == "scn_mainmenu" && sight.shows("btnStart") && sight.overlay().empty()) {
            press("btnStart");
        } else {
            driver().wait(500ms);
        }
    }
    return false;
}

// Handles one interruption a call, the topmost kind first, and returns true once it has dealt with
// one, so a caller that wants a clear screen has to call again. False means that nothing here
// applied, which can still leave an overlay open, such as one on the hub without btnClose.
bool Bot::clearInterruptions() {
    if (const auto shown = openAlert(driver().app.engine)) {
        line.note("alert: " + *shown);
        driver().answer(driver().app.engine.systemUi.alert()->buttons.back());
        settle();
        return true;
    }
    const std::string overlay = sight.overlay();
    if (sight.shows("layerDay1")) {
        // The gift of the day goes over everything, the guide's words included. An item that the bag has no
        // room for waits for another arrival, when the bot has made room.
        if (sight.shows("lblMsg")) {
            line.note("message over the gift: " + sight.text("lblMsg"));
            press("btnOk");
            press("btnClose");
        } else if (sight.isEnabled("btnClaim")) {
            press("btnClaim");
            line.reach("first daily gift");
        } else if (sight.shows("btnClose")) {
            press("btnClose");
        }
        return true;
    }
    if (sight.shows("btnContinue")) {
        if (options.trace) line.note("talk: " + sight.text("lblText"));
        // The page limit keeps a talk that never ends from holding the bot: 20 taps with 200 ms
        // after each, about 4 seconds of waiting.
        for (int page = 0; page < MOST_PAGES && sight.shows("btnContinue"); ++page) {
            driver().tap("btnContinue");
            driver().wait(200ms);
        }
        if (sight.shows("btnContinue")) {
            std::string shown;
            for (const DisplayObject* element : visibleElements(driver().app.engine.display)) {
                const Rect box = element->contentBounds();
                // Each element reads id@x,y,width,height in whole units, so a btnOK at 100.4,200
                // that is 80 by 30 gives btnOK@100,200,80,30.
                shown += fmt::format(" {}@{:.0f},{:.0f},{:.0f},{:.0f}", element->id, box.x, box.y, box.width,
                                     box.height);
            }
            line.note("the talk does not go on under '" + sight.overlay() + "'; the screen shows" + shown);
        }
        settle();
        return true;
    }
    if (sight.shows("lblMsg")) {
        line.note("message: " + sight.text("lblMsg"));
        // The ids are tried in this order, so agreeing comes before cancelling. If none of them
        // shows, the checks below still get their turn.
        for (const char* id : {"btnOk", "btnOK", "btnCancel", "btnClose"}) {
            if (sight.shows(id)) {
                press(id);
                return true;
            }
        }
    }
    // What Grub's hut earned while the player was away comes in a panel over the land.
    if (overlay == "pop_suspend" ||
        (sight.scene() == "scn_map" && sight.shows("lblMushrooms") && sight.shows("btnClaim"))) {
        line.note("claiming what the hut earned: " + sight.text("lblCoins"));
        press("btnClaim");
        driver().waitUntil([this] { return !sight.shows("lblMushrooms"); }, 3s);
        return true;
    }
    if (overlay == "pop_tutorial") {
        press("btnOK");
        return true;
    }
    // A talk is left alone here, as it is paged through by btnContinue above.
    if (sight.scene() == "scn_map" && !overlay.empty() && overlay != "pop_talking") {
        line.note("closing " + overlay);
        if (sight.shows("btnClose")) {
            press("btnClose");
            return true;
        }
    }
    return false;
}

// Takes one step towards the hub from whatever scene is up. False means that the hub or no scene
// is showing; true can also mean that it only waited, so the caller repeats it until the scene
// changes.
bool Bot::finishScene() {
    const std::string scene = sight.scene();
    if (scene == "scn_map" || scene.empty()) return false;
    if (scene == "scn_match3") return playBoard();
    if (scene == "scn_match_duel") return duelScene();
    if (scene == "scn_match_succ") {
        for (const char* id : {"btnOpenbox", "btnClaim", "btnOK"}) {
            if (sight.shows(id) && sight.isEnabled(id)) {
                press(id);
                return true;
            }
        }
        driver().wait(500ms);
        return true;
    }
    if (scene == "scn_appraisal") return appraise();
    if (scene == "scn_goblin_exchange") return exchange();
    if (scene == "scn_match_sporeling_succ") {
        press("btnOK");
        return true;
    }
    for (const char* id : {"btnQuit", "btnBack", "btnClose", "btnOK"}) {
        if (sight.shows(id) && sight.isEnabled(id)) {
            line.note("leaving " + scene + " by " + id);
            press(id);
            return true;
        }
    }
    driver().wait(500ms);
    return true;
}

// A win is counted at once, but a loss only on the next call, when pop_match_failed is up. Until
// then boardFor keeps the production that startProduction set, so that the loss goes to the right
// tally.
bool Bot::playBoard() {
    if (sight.overlay() == "pop_match_failed") {
        line.note("lost the board of " + boardFor);
        ++line.boards[boardFor].played;
        boardFor.clear();
        press("btnBack");
        return true;
    }
    BoardPlayer boards(driver());
    boards.start();
    const bool won = boards.playAnyForGoals(chance);
    if (won) {
        line.note("won the board of " + boardFor);
        ++line.boards[boardFor].played;
        ++line.boards[boardFor].won;
        line.reach("first won board");
        boardFor.clear();
    }
    settle();
    return true;
}

bool Bot::duelScene() {
    if (sight.shows("btnOKAuto")) {
        press("btnOKAuto");
        return true;
    }
    if (sight.overlay() == "pop_duel_finish") {
        // A rival is a pair of medal and number within it, so the last one is 4 and 8.
        const bool wasLastRival = rival == std::pair<Amount, Amount>(LAST_MEDAL, RIVALS_A_MEDAL);
        if (!driver().waitUntil([this] { return sight.shows("btnBack") && !sight.isChanging(); }, 10s)) {
            throw std::runtime_error("the duel's end offers no way back");
        }
        // The result is read before btnBack is pressed, while the finish panel is still up.
        const bool won = sight.shows("lblWon");
        ++line.duels.played;
        if (won) {
            ++line.duels.won;
            line.reach("first won duel");
            if (wasLastRival) line.reach("the last rival beaten");
        } else {
            line.note(fmt::format("lost a duel to rival {} of medal {}", rival.second, rival.first));
        }
        press("btnBack");
        noteMedal();
        return true;
    }
    // Waits up to ten minutes for the end and counts nothing itself; the next call finds the
    // finish panel and does the tally, or waits again.
    driver().waitUntil([this] { return sight.overlay() == "pop_duel_finish"; }, 600s);
    return true;
}

// Goes through the medals from the second up, so that a climb of several at once misses none:
// medal 3 marks 2 and 3, while 0 or 1 marks nothing.
void Bot::noteMedal() {
    // The arena shows the medal of the climb.
    const auto medal = static_cast<int>(sight.count("arena_medal"));
    for (int reached = 2; reached <= std::min(medal, LAST_MEDAL); ++reached) {
        line.reach(fmt::format("medal {}", reached));
    }
    if (medal >= LAST_MEDAL) line.reach("last medal");
}

}  // namespace velmora
