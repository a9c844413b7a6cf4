#include "shake/way_home.h"

#include "drive/game_state.h"
#include "platform/scenes.h"
#include "ui/mgr_msgbox.h"
#include "ui/mgr_popup.h"
#include "widgets/panel.h"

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

/// Whether a layer on the stage keeps every touch from what lies beneath, also while it shows no way out.
bool takesEveryTouch(const DisplayObject& layer) {
    return dynamic_cast<const MsgBox*>(&layer) || dynamic_cast<const Panel*>(&layer) ||
           dynamic_cast<const DialogScene*>(&layer) || dynamic_cast<const Scene*>(&layer);
}

/// The visible, enabled ways out anywhere, in the order above.
std::vector<DisplayObject*> shownWaysOut(Driver& driver) {
    std::vector<DisplayObject*> found;
    const std::vector<DisplayObject*> shown = visibleElements(driver.app.engine.display);
    for (const std::string_view id : WAYS_OUT) {
        for (DisplayObject* object : shown) {
            if (object->id == id && object->describe().enabled) found.push_back(object);
        }
    }
    return found;
}

/// The layer of the stage that a tap reaches first: the topmost one that shows one of the ways, or that
/// takes every touch while it shows none yet, as a message box does while it fades in. Null when touches
/// reach the scenes. Layers open over one another, as the day's gift does over a question left open.
const Group* topmostLayer(Driver& driver, const std::vector<DisplayObject*>& ways) {
    const std::vector<DisplayObject*> layers = driver.app.engine.display.stage().children();
    for (auto each = layers.rbegin(); each != layers.rend(); ++each) {
        const Group* layer = (*each)->asGroup();
        if (!layer || layer->isRemoved()) continue;
        const bool holdsAWay =
            std::ranges::any_of(ways, [layer](const auto* way) { return layer->contains(*way); });
        if (holdsAWay || takesEveryTouch(*layer)) return layer;
    }
    return nullptr;
}

/// The ways out that a tap can reach, in the order above.
std::vector<DisplayObject*> waysOut(Driver& driver) {
    std::vector<DisplayObject*> ways = shownWaysOut(driver);
    if (const Group* layer = topmostLayer(driver, ways)) {
        std::erase_if(ways, [layer](const DisplayObject* way) { return !layer->contains(*way); });
    }
    return ways;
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
           !engine.scenes.isChanging() && !engine.systemUi.alert() && !topmostLayer(driver, {}) &&
           shownWaysOut(driver).empty();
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
