// The bot's round of play, its touches and its rests.
#include "play/bot.h"

#include <nlohmann/json.hpp>

#include "app/sample_buildings.h"
#include "drive/game_state.h"
#include "map/obj_map.h"
#include "play/bot_plan.h"
#include "screens/hub/scn_map.h"

namespace velmora {

using namespace bot_plan;

Bot::Bot(Phone& phone, const BotOptions& options)
    : phone(phone),
      options(options),
      sight(phone),
      line(phone, options.log),
      chance(options.seed),
      uploads(phone.driver().app.engine.host.directories.documents / "server") {}

// Each pass of the loop either acts once or rests, and the end and the day limit are checked again
// before the next. Exceptions from the parts do not leave this method: they become the failure
// text, and the log gets the screen as it was.
bool Bot::play() {
    visitEnds = driver().clock.seconds() + static_cast<double>(FIRST_SITTING.count());
    try {
        if (!enterGame()) {
            stuck = "the hub was never reached";
            return false;
        }
        while (!isDone()) {
            if (line.wallDays() > options.mostDays) {
                stuck = fmt::format("not done after {} days", options.mostDays);
                return false;
            }
            if (isVisitOver()) {
                // A rest at the end of a visit does not count towards MOST_RESTS; only the rests
                // taken because no part could act do.
                rest();
            } else if (act()) {
                restsInARow = 0;
            } else if (++restsInARow > MOST_RESTS) {
                stuck = "nothing could be done for " + std::to_string(MOST_RESTS) + " rests";
                return false;
            } else {
                rest();
            }
        }
    } catch (const std::exception& error) {
        stuck = error.what();
        line.note("stuck: " + stuck);
        line.note("the screen: " + driver().state().dump());
        return false;
    }
    return true;
}

bool Bot::act() {
    using Part = bool (Bot::*)();
    // The order is the priority. Only the first part that acts runs in a pass, and the next pass
    // starts from the top, so a later part gets its turn when all the earlier ones decline. The
    // table holds no state of a bot, so one copy serves them all.
    static const std::vector<std::pair<const char*, Part>> PARTS{
        {"interruption", &Bot::clearInterruptions},
        {"scene", &Bot::finishScene},
        {"bag", &Bot::tidyBag},
        {"collect", &Bot::collect},
        // A visit is short, and the gathering and the duels could fill all of it.
        {"build", &Bot::buildNext},
        {"pick", &Bot::pickWild},
        {"water", &Bot::water},
        {"forest", &Bot::goToForest},
        {"produce", &Bot::produce},
        {"hatch", &Bot::hatch},
        {"npcs", &Bot::meetNpcs},
        {"challenge", &Bot::challenge},
        {"home", &Bot::comeHome},
    };
    if (options.trace) {
        line.note(fmt::format("looking: {} {} cells {} mushrooms {}/{} coins {}", sight.scene(),
                              sight.overlay(), sight.cells().size(), sight.mushrooms().first,
                              sight.mushrooms().second, sight.coins()));
    }
    for (const auto& [name, part] : PARTS) {
        if ((this->*part)()) {
            if (options.trace) line.note(name);
            // A screen that keeps the player busy for ever is a dead end.
            repeats = name == lastPart ? repeats + 1 : 0;
            lastPart = name;
            // `repeats` is 0 the first time a part acts, so the throw comes when the same part
            // acts for the (MOST_REPEATS + 2)th time in a row. A pass in which no part acts leaves
            // the count as it is.
            if (repeats > MOST_REPEATS)
                throw std::runtime_error(fmt::format("'{}' goes on without end", name));
            return true;
        }
    }
    return false;
}

// Asking has an effect: a false answer starts the window, while a true one does not extend it.
// With a window of 60 s, asking at 0 s gives false, at 40 s true, and at 70 s false again. Put it
// last in a condition, so that a try is noted only when the other checks let it go ahead.
bool Bot::recentlyTried(const std::string& what, std::chrono::seconds within) {
    const double now = driver().clock.seconds();
    const auto tried = triedAt.find(what);
    if (tried != triedAt.end() && now - tried->second < static_cast<double>(within.count())) return true;
    triedAt[what] = now;
    return false;
}

bool Bot::isVisitOver() const {
    // A board or a duel is played to its end, and the hut's earnings are claimed before the phone goes down.
    return driver().clock.seconds() > visitEnds && sight.scene() == "scn_map" && sight.overlay().empty() &&
           !sight.hasAlert() && !sight.shows("btnContinue");
}

bool Bot::isDone() const {
    if (options.until == Until::FirstDuel) return line.reached("first won duel");
    return line.reached("last medal");
}

// Touches and waiting.

void Bot::settle() {
    // The fixed wait gives a scene change that the touch sets off time to begin; without it, the
    // check below could pass before the change has started.
    driver().wait(350ms);
    driver().waitUntil([this] { return !sight.isChanging(); });
    // Uploads are half a minute apart during play, and a touch's wait is far shorter.
    if (options.signIn) {
        uploads.look();
        line.uploads = uploads.count();
    }
}

void Bot::press(std::string_view id, std::optional<int> number) {
    driver().tap(id, number);
    settle();
}

// The name may be that of a scene or of an overlay. Running out of time gives false and does not
// throw, so the caller decides what a missing screen means.
bool Bot::reaches(std::string_view screen, Millis limit) {
    return driver().waitUntil(
        [&] { return (sight.scene() == screen || sight.overlay() == screen) && !sight.isChanging(); }, limit);
}

bool Bot::landTakesTouches() {
    return driver().waitUntil([this] {
        // The scene is looked up anew on each check, as it can be replaced during the wait. Any
        // scene other than the hub's gives null here, and the wait goes on.
        auto* hub = dynamic_cast<MapScene*>(driver().app.engine.scenes.current());
        return hub && hub->map() && !hub->map()->isLock && !sight.isChanging();
    });
}

// Makes at most four drags of up to 150 each. A face 300 to the right of the middle gives a shift
// of (-300, 0), cut to a drag of (-150, 0), and the next try measures again. A cell that is not
// seen is taken to lie 200 below the middle, so the drag is (0, -150).
bool Bot::bringIntoView(CellPos cell) {
    for (int tries = 0; tries < 4; ++tries) {
        const auto seen = sight.cell(cell);
        if (seen && SAFE_TAP.contains(seen->face)) return true;
        const Point to = seen ? seen->face : Point{LAND_MIDDLE.x, LAND_MIDDLE.y + 200};
        const Point shift = LAND_MIDDLE - to;
        // At least 1, so that a face exactly at the middle does not divide by zero.
        const double length = std::max(1.0, shift.length());
        const double step = std::min(length, 150.0);
        driver().drag(LAND_MIDDLE, LAND_MIDDLE + shift * (step / length), 300ms);
        settle();
    }
    // The last drag comes after the loop's last look, so its result is checked here.
    const auto seen = sight.cell(cell);
    return seen && SAFE_TAP.contains(seen->face);
}

bool Bot::tapCell(CellPos cell) {
    if (!landTakesTouches() || !bringIntoView(cell)) {
        line.note(fmt::format("cell {} cannot be brought into view", cellKey(cell)));
        // The land is part of the key because the same cell position can occur on both lands.
        out.insert(sight.land() + cellKey(cell));
        return false;
    }
    // The face is read again here, since the drags have moved it. `bringIntoView` has just seen
    // the cell, so there is a value to dereference.
    driver().tapAt(sight.cell(cell)->face);
    settle();
    return true;
}

// Time.

void Bot::rest() {
    if (options.trace) {
        std::string shown;
        for (const DisplayObject* element : visibleElements(driver().app.engine.display)) {
            shown += " " + element->id;
        }
        line.note("resting; the screen shows" + shown);
    }
    const double now = driver().clock.seconds();
    // A short rest is taken only when it ends within the visit; otherwise the visit is cut off
    // here and the long gap follows.
    if (now + static_cast<double>(PHONE_DOWN.count()) <= visitEnds) {
        line.away(PHONE_DOWN);
        settle();
        return;
    }
    // The visit's own length is taken off, so that BETWEEN_VISITS runs from the start of one visit
    // to the next: if that were 240 minutes and a visit 10, the gap would be 230.
    const auto gap = std::chrono::seconds(static_cast<long>(BETWEEN_VISITS.count() - A_VISIT.count()));
    if (options.signIn) {
        restartSignedIn(gap);
    } else {
        // The game is suspended before the clock moves and resumed after it, so it meets the whole
        // gap as time in the background.
        driver().app.engine.send(AppEvent::Suspend);
        line.away(gap);
        driver().app.engine.send(AppEvent::Resume);
    }
    // Set after the gap, as the new visit's time counts from the return.
    visitEnds = driver().clock.seconds() + static_cast<double>(A_VISIT.count());
    std::string buildings;
    for (const SeenCell& cell : sight.cells()) {
        if (!cell.buildId.empty() && cell.terrain != "meadow") buildings += " " + cell.buildId;
    }
    line.note(
        fmt::format("back for a visit: {} coins, {} mushrooms, {} rare, spores {}/{}/{}/{}, medal {}, on{}",
                    sight.coins(), sight.mushrooms().first, sight.count("rare_mushroom"),
                    sight.held("spore_1"), sight.held("spore_2"), sight.held("spore_3"),
                    sight.held("spore_4"), sight.count("arena_high_medal"), buildings));
    settle();
}

}  // namespace velmora
