/*
 * Describes what the game shows as JSON, by walking the live display tree and asking the engine
 * about its scene, alert and board. Finders collect the shown objects and small describers turn
 * each into a record, which one function joins into the whole state. Nothing here runs a frame, so
 * the parts of one description belong to the same moment. Absent things become null rather than
 * missing keys.
 */
#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "board/ge_match3.h"
#include "drive/live_figures.h"

namespace velmora {

namespace {

// Two decimals, so 12.3456 becomes 12.35.
double rounded(double value) {
    return std::round(value * 100) / 100;
}

Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json describeElement(const DisplayObject& object) {
    const Rect box = object.contentBounds();
    const ElementFacts facts = object.describe();
    // A null text means that the element has none, which differs from an empty one.
    return {{"id", object.id},
            {"type", facts.type},
            {"text", facts.text ? Json(*facts.text) : Json()},
            {"x", rounded(box.x)},
            {"y", rounded(box.y)},
            {"w", rounded(box.width)},
            {"h", rounded(box.height)},
            {"enabled", facts.enabled}};
}

Json describeAlert(const Alert* alert) {
    if (!alert) return nullptr;
    return {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
}

Json describeBoard(const Board* board) {
    if (!board) return nullptr;
    // Made an array from the start, because a default Json is null and a board without tiles
    // should give an empty list.
    Json tiles = Json::array();
    for (const CellPos cell : board->grid().cells()) {
        const Tile* tile = board->grid().getItem(cell);
        // Empty cells are left out, so a tile's place must be read from its col and row, not from
        // its index in the list.
        if (!tile) continue;
        const Point centre = board->screenPosition(cell);
        tiles.push_back({{"col", cell.x},
                         {"row", cell.y},
                         {"x", rounded(centre.x)},
                         {"y", rounded(centre.y)},
                         {"category", tile->category},
                         {"lock", tile->lockCount}});
    }
    return {{"state", static_cast<int>(board->state())}, {"tiles", std::move(tiles)}};
}

Json describeCell(const DrawnCell& drawn) {
    // A cell without a record is still listed with its terrain; only its buildId and state are
    // null.
    const MapItemRecord* record = drawn.mapRec;
    return {{"col", drawn.cell.x},
            {"row", drawn.cell.y},
            {"x", rounded(drawn.faceCentre.x)},
            {"y", rounded(drawn.faceCentre.y)},
            {"terrain", drawn.terrain},
            {"buildId", record ? Json(record->buildId) : Json()},
            {"state", record ? Json(static_cast<int>(record->state)) : Json()}};
}

Json describeCells(const std::vector<DrawnCell>& drawn) {
    Json cells = Json::array();
    std::ranges::transform(drawn, std::back_inserter(cells), describeCell);
    return cells;
}

Json describeLive(App& app) {
    const LiveFigures live = measure(app);
    return {{"objects", live.objects},
            {"tasks", live.tasks},
            {"tweens", live.tweens},
            {"timers", live.timers},
            {"held", live.held}};
}

}  // namespace

std::vector<DisplayObject*> visibleElements(Display& display) {
    std::vector<DisplayObject*> elements;
    display.root().forEach([&elements](DisplayObject& object) {
        // A layout's button and the image button inside it share an id, and are one element.
        const bool isInnerPart = object.parent() && object.parent()->id == object.id;
        // Only the direct parent's id counts: a "btnOK" inside a "btnOK" is dropped, while two
        // siblings of the same id both stay. Without this, counting elements by id would count
        // such a button twice.
        if (!object.id.empty() && !isInnerPart && object.isShown()) elements.push_back(&object);
    });
    return elements;
}

// Gathers the cells of every shown map under the scene root into one list. The copies still point
// to their map records, so use them before the game runs on.
std::vector<DrawnCell> shownCells(Display& display) {
    std::vector<DrawnCell> cells;
    display.sceneRoot().forEach([&cells](DisplayObject& object) {
        auto* map = dynamic_cast<MapObject*>(&object);
        if (map && map->isShown()) std::ranges::copy(map->drawnCells(), std::back_inserter(cells));
    });
    return cells;
}

Board* shownBoard(Engine& engine) {
    Scene* scene = engine.scenes.current();
    if (!scene) return nullptr;
    // The cast can't pick a wrong type, since the search accepts only objects that are a Board; a
    // null result stays null.
    return static_cast<Board*>(
        scene->find([](DisplayObject& object) { return dynamic_cast<Board*>(&object); }));
}

std::string missingLines(const Engine& engine) {
    std::string lines;
    for (const std::string& each : engine.missing.all()) {
        lines += "missing: " + each + "\n";
    }
    return lines;
}

// No value means no alert, so an alert with blank texts can still be told apart: it gives " / ".
std::optional<std::string> openAlert(const Engine& engine) {
    const Alert* alert = engine.systemUi.alert();
    if (!alert) return std::nullopt;
    return alert->title + " / " + alert->message;
}

Json describeState(App& app) {
    Engine& engine = app.engine;
    Json elements = Json::array();
    for (const DisplayObject* object : visibleElements(engine.display)) {
        elements.push_back(describeElement(*object));
    }
    // The inner braces of "content" hold two numbers, so the library makes them an array of width
    // and height; it makes an object only from pairs that begin with a string.
    return {{"scene", nameOrNull(engine.scenes.currentName())},
            {"overlay", nameOrNull(engine.scenes.overlayName())},
            {"alert", describeAlert(engine.systemUi.alert())},
            {"content", {rounded(engine.display.contentWidth()), rounded(engine.display.contentHeight())}},
            {"elements", std::move(elements)},
            {"cells", describeCells(shownCells(engine.display))},
            {"board", describeBoard(shownBoard(engine))},
            {"live", describeLive(app)},
            {"missing", engine.missing.all()}};
}

}  // namespace velmora
