/*
 * Gives the map tests a game whose map host is the test object itself. The meadow `visit` writes
 * the scripts and the map into the test's resources and then goes through the land `visit`, which
 * builds and draws the map anew. After that a test moves time, steps or taps, and the map answers
 * through the host callbacks, most of which leave a short text in `events` in the order of
 * arrival. The land name kept in the game's `map` variable links the shown map to the saved
 * records that `stored` and `finishTimer` read.
 */
#include "map_fixture.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr const char* BAR = R"({"type": "group", "id": "root", "children": [
    {"type": "sprite", "id": "sprBar", "image": "images/ui/bar_green_short.png", "anchor": [0.5, 0.5]}]})";
constexpr const char* BUBBLE = R"({"type": "group", "id": "root", "children": [
    {"type": "scale9sprite", "image": "images/ui/bubble.png", "boxsize": [48, 28], "anchor": [0.5, 0.5]},
    {"type": "label", "id": "lblAmount", "fontsize": 12, "color": [59, 36, 64]}]})";

Fixtures withStateLayers(Fixtures fixtures) {
    fixtures.insert({{"test_bar.tui", BAR}, {"test_bubble.tui", BUBBLE}});
    return fixtures;
}

// Widens the encoded bytes to code points and writes those as UTF-8, because a JSON string must be
// valid UTF-8 and the encoded bytes need not be. Byte 0xE9, for instance, becomes U+00E9 and is
// stored as the two bytes C3 A9.
std::string scrambled(const std::string& script) {
    std::u32string characters;
    // Reading the bytes as unsigned keeps them in 0 to 255; a negative char would turn into a huge
    // code point.
    for (const unsigned char byte : enc::encode(script)) {
        characters.push_back(byte);
    }
    return utf8::encode(characters);
}

}  // namespace

MapRig::MapRig(Fixtures fixtures) : TestWidgets(withStateLayers(std::move(fixtures))) {
    core.cfg.errorprint = true;
}

// The old map is cleared and the particles are emptied before the new map exists, so that nothing
// of the former land is counted for the new one. Hints and the last quest stay as they are.
void MapRig::visit(const std::string& land) {
    if (map) map->clear();
    particles.clear();
    mgr_game.set("map", land);
    map = MapObject::create(display.sceneRoot(), widgets, land, *this);
    map->moveTo(display.centre());
    map->window.setRenderLevel(cst::MAP_RENDER_LEVEL);
    map->setPos(map->initPos());
    map->render();
    // What creation and the first pass reported is dropped here, so a test sees only the events
    // that follow its visit.
    events.clear();
}

void MapRig::writeScripts(const Scripts& scripts) {
    Json table = Json::array();
    // The order of the list matters: a cell names its script by the position in this table,
    // counted from 1.
    for (const auto& [name, script] : scripts) {
        table.push_back({{"name", name}, {"script", scrambled(script)}});
    }
    writeFile("res/map/events.script", table.dump());
}

// Cells must lie within 1 to 9 both ways, since the index is not checked. A name that is not among
// the scripts gives event 0.
void MapRig::visit(const Scripts& scripts, const std::map<CellPos, std::string>& cells) {
    constexpr int SIZE = 9;
    MapFile file{.width = SIZE, .height = SIZE, .layerCount = 2};
    file.properties = std::make_shared<const Json>(Json{{"initX", CENTRE.x}, {"initY", CENTRE.y}});
    file.cells.assign(std::size_t{SIZE} * SIZE, {.terrain = 1, .layers = {0, 0}});
    for (const auto& [pos, name] : cells) {
        // Cells count from 1 and are stored row by row, so 5_5 is found at 4 * 9 + 4 = 40.
        MapDataCell& cell = file.cells[(pos.y - 1) * SIZE + pos.x - 1];
        const auto script = std::ranges::find(scripts, name, &Scripts::value_type::first);
        cell.terrain = 13;
        cell.block = name == "rock";
        // The first script gets 1, which leaves 0 to mean no event.
        cell.event = script == scripts.end() ? 0 : static_cast<int>(script - scripts.begin()) + 1;
    }
    // Both files must be written before the land is shown, because the visit below creates the map
    // from them.
    writeScripts(scripts);
    writeFile("res/map/mushroom_land.dat", encodeMap(file));
    visit("mushroom_land");
}

void MapRig::pass(int count) {
    for (int i = 0; i < count; ++i) {
        wait(PASS);
        map->render();
    }
}

void MapRig::finishTimer(CellPos cell) {
    // With an end time 60 s ahead the clock moves 60 s. The lower bound of 0 keeps it from running
    // backwards when the timer is already over.
    clock.advance(1s * std::max<Epoch>(0, stored(cell).endtime - clock.now()));
    pass();
}

// The result of the move is not passed on; a test recognises a refused step by the events or the
// position.
void MapRig::step(HexDir dir) {
    map->movement.move(dir);
    waitUntil([this] { return !map->movement.isMoving(); });
}

std::string MapRig::hearDialogue() {
    std::string firstPage;
    // The panel is looked up afresh in each round, as a tap may have closed or rebuilt it. The
    // text is read in the second round, after one tap, so a dialogue that closes on its first tap
    // gives an empty text too.
    for (int taps = 0; widgets.pop_talking.isShowing(); ++taps) {
        Group& panel =
            *stage.find([](DisplayObject& object) { return object.id == "pop_talking"; })->asGroup();
        auto& layout = *dynamic_cast<TuiObject*>(
            panel.find([](DisplayObject& object) { return dynamic_cast<TuiObject*>(&object); }));
        if (taps == 1) firstPage = layout.label("lblText").getText();
        tap(layout.button("btnContinue"));
    }
    return firstPage;
}

MapItemRecord MapRig::stored(CellPos cell) const {
    return mgr_game.buildings.getMapSettings(mgr_game.getString("map"))[cellKey(cell)];
}

std::string MapRig::animationOn(CellPos cell, int layer) const {
    const LayerSprite* drawn = map->renderer.layerSprite(cell, layer);
    return drawn ? drawn->sprite->currentAniName() : "";
}

// Null when no layout is attached to the cell, since the cast passes a null result of the search
// on.
TuiObject* MapRig::stateLayer(CellPos cell) const {
    return dynamic_cast<TuiObject*>(map->renderer.attachmentsOf(cell).find(
        [](DisplayObject& object) { return dynamic_cast<TuiObject*>(&object); }));
}

// Asking empties the whole console, so other tips shown before are forgotten as well. The key is
// matched as a prefix: asking for "tip.a" would also find "tip.ab".
bool MapRig::tipped(const std::string& key) {
    const bool shown = console.str().find("showtip:" + key) != std::string::npos;
    console.str("");
    return shown;
}

void MapRig::footon(CellPos cell) {
    events.push_back("footon " + cellKey(cell));
}

void MapRig::location(CellPos cell) {
    events.push_back("location " + cellKey(cell));
}

void MapRig::pathMove(PathMove state) {
    events.push_back(state == PathMove::Began ? "walk began" : "walk ended");
}

void MapRig::onSelected(CellPos cell, const MapItemRecord* mapRec) {
    events.push_back(fmt::format("selected {} {}", cellKey(cell), mapRec ? mapRec->buildId : "empty"));
}

void MapRig::onShowBuildingDetail(const BuildingTap& tapped) {
    events.push_back(fmt::format("detail {} {}", tapped.terrain, tapped.mapRec.buildId));
}

TuiObject* MapRig::createMapCellStateLayer(Group& parent, const std::string& tui) {
    return ui.mgr_tui.loadtui(parent, tui == "ui_state_progress.tui" ? "test_bar.tui" : "test_bubble.tui");
}

void MapRig::onConsume(const GoodsMoved& material) {
    events.push_back(fmt::format("consume {} {}", material.style, material.amount));
}

// The host stores the new total itself, so later reads of that variable see the gain.
void MapRig::onGain(const GoodsMoved& product, Amount total) {
    mgr_game.set(product.style, total);
    events.push_back(fmt::format("gain {} {}", product.style, product.amount));
}

// A cell holds one particle here; a later one replaces the earlier, and the offset is ignored.
void MapRig::onAddParticle(const std::string& particle, CellPos cell, Point /*offset*/) {
    particles[cell] = particle;
}

// Shares `quest` with `onShowGoblinExchange`; the event text tells which of the two filled it.
void MapRig::onShowAppraisal(const QuestData& questData) {
    quest = questData;
    events.push_back("appraisal");
}

void MapRig::onShowGoblinExchange(const QuestData& questData) {
    quest = questData;
    events.push_back("exchange");
}

void MapRig::gotoMap(const std::string& mapName, CellPos cell) {
    events.push_back(fmt::format("goto {} {}", mapName, cellKey(cell)));
}

}  // namespace velmora
