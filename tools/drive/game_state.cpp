#include "drive/game_state.h"

#include <nlohmann/json.hpp>

#include "map/obj_map.h"

namespace velmora {

namespace {

double rounded(double value) {
    return std::round(value * 100) / 100;
}

Json nameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

Json describeElement(const DisplayObject& object) {
    const Rect box = object.contentBounds();
    const ElementFacts facts = object.describe();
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

Json describeCell(const DrawnCell& drawn) {
    const MapItemRecord* record = drawn.mapRec;
    return {{"col", drawn.cell.x},
            {"row", drawn.cell.y},
            {"x", rounded(drawn.faceCentre.x)},
            {"y", rounded(drawn.faceCentre.y)},
            {"terrain", drawn.terrain},
            {"buildId", record ? Json(record->buildId) : Json()},
            {"state", record ? Json(static_cast<int>(record->state)) : Json()}};
}

Json describeCells(Display& display) {
    Json cells = Json::array();
    display.sceneRoot().forEach([&cells](DisplayObject& object) {
        auto* map = dynamic_cast<MapObject*>(&object);
        if (map && map->isShown())
            std::ranges::transform(map->drawnCells(), std::back_inserter(cells), describeCell);
    });
    return cells;
}

Json describeLive(App& app) {
    return {{"objects", app.engine.display.objectCount()},
            {"tasks", app.core.te.liveTaskCount()},
            {"tweens", app.engine.scheduler.animationCount()},
            {"timers", app.engine.scheduler.timerCount()}};
}

}  // namespace

std::vector<DisplayObject*> visibleElements(Display& display) {
    std::vector<DisplayObject*> elements;
    display.root().forEach([&elements](DisplayObject& object) {
        // A layout's button and the image button inside it share an id, and are one element.
        const bool isInnerPart = object.parent() && object.parent()->id == object.id;
        if (!object.id.empty() && !isInnerPart && object.isShown()) elements.push_back(&object);
    });
    return elements;
}

Json describeState(App& app) {
    Engine& engine = app.engine;
    Json elements = Json::array();
    for (const DisplayObject* object : visibleElements(engine.display)) {
        elements.push_back(describeElement(*object));
    }
    return {{"scene", nameOrNull(engine.scenes.currentName())},
            {"overlay", nameOrNull(engine.scenes.overlayName())},
            {"alert", describeAlert(engine.systemUi.alert())},
            {"content", {rounded(engine.display.contentWidth()), rounded(engine.display.contentHeight())}},
            {"elements", std::move(elements)},
            {"cells", describeCells(engine.display)},
            {"board", nullptr},
            {"live", describeLive(app)},
            {"missing", engine.missing.all()}};
}

}  // namespace velmora
