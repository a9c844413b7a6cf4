#include "shake/way_home.h"

#include "drive/game_state.h"

namespace velmora {

namespace {

constexpr std::string_view HUB = "scn_map";
/// More than the deepest stack of screens, panels and questions that any place of the game has.
constexpr int MOST_PRESSES = 40;
constexpr Millis SETTLE_LIMIT = 5s;
/// A screen without a way out, such as the splash, moves on by itself. One that ignores its buttons while it
/// plays by itself, such as an automatic duel, is given longer at each visit, up to the most.
constexpr Millis PATIENCE = 500ms;
constexpr Millis MOST_PATIENCE = 10s;

/// The ways out, most likely first: what reads on, closes, goes back or quits, then what confirms or claims,
/// and last what starts the game from its title. A prize is opened before it is claimed.
const std::vector<std::string_view> WAYS_OUT{
    "btnContinue", "btnSkip",    "btnClose",   "btnBack",  "btnQuit",  "btnOk",    "btnOK",
    "btnClaim",    "btnOpenbox", "btnRetreat", "btnPause", "btnStart", "btnGuest", "btnCancel"};

/// The visible, enabled ways out, in the order above.
std::vector<DisplayObject*> waysOut(Driver& driver) {
    std::vector<DisplayObject*> found;
    const std::vector<DisplayObject*> shown = visibleElements(driver.app.engine.display);
    for (const std::string_view id : WAYS_OUT) {
        for (DisplayObject* object : shown) {
            if (object->id == id && object->describe().enabled) found.push_back(object);
        }
    }
    return found;
}

/// Where the player is, with what could be pressed there.
std::string placeOf(Driver& driver, const std::vector<DisplayObject*>& ways) {
    const Scenes& scenes = driver.app.engine.scenes;
    std::string place = scenes.currentName() + "/" + scenes.overlayName();
    if (const Alert* alert = driver.app.engine.systemUi.alert()) place += " alert '" + alert->title + "'";
    for (const DisplayObject* way : ways) {
        place += " " + way->id;
    }
    return place;
}

}  // namespace

bool isAtHub(Driver& driver) {
    const Engine& engine = driver.app.engine;
    return engine.scenes.currentName() == HUB && engine.scenes.overlayName().empty() &&
           !engine.scenes.isChanging() && !engine.systemUi.alert() && waysOut(driver).empty();
}

void settle(Driver& driver) {
    driver.waitUntil([&driver] { return !driver.app.engine.scenes.isChanging(); }, SETTLE_LIMIT);
}

std::string goHome(Driver& driver, const std::function<void()>& afterPress) {
    if (driver.app.engine.isSuspended()) driver.app.engine.send(AppEvent::Resume);
    // A place seen again means that its first way led round in a circle, so the next one is taken.
    std::map<std::string, int> visits;
    std::string place;
    for (int press = 0; press < MOST_PRESSES; ++press) {
        settle(driver);
        if (isAtHub(driver)) return "";
        const std::vector<DisplayObject*> ways = waysOut(driver);
        place = placeOf(driver, ways);
        const int visit = visits[place]++;
        const Alert* alert = driver.app.engine.systemUi.alert();
        if (alert && !alert->buttons.empty()) {
            driver.answer(alert->buttons.at(visit % alert->buttons.size()));
        } else if (!ways.empty()) {
            driver.tapAt(ways[visit % ways.size()]->contentBounds().centre());
        }
        driver.wait(std::min(PATIENCE * (visit + 1), MOST_PATIENCE));
        if (afterPress) afterPress();
    }
    return "no way back to the hub from " + place;
}

}  // namespace velmora
