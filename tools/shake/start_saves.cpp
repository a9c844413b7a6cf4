/*
 * Makes the saves that a shake starts from, and puts them where a game will look for them. To
 * write one, a stage is looked up as plain data, a real game is driven in a scratch folder, its
 * buildings are placed and then its properties and items given, and the document that it stored is
 * decoded and written as indented JSON. To use one, that text is copied unchanged to the same
 * place in another data folder, which has to happen before a driver is started there.
 */
#include "shake/start_saves.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "app/sample_buildings.h"
#include "core/enc.h"
#include "map/obj_map.h"
#include "screens/hub/scn_map.h"

namespace velmora {

namespace {

constexpr std::string_view HOME_LAND = "mushroom_land";
constexpr std::string_view FOREST_LAND = "forest_land";

/// What a stage holds besides its buildings.
struct Stage {
    std::string magicwood;
    std::string lorry;
    /// On the free plots of the home land, as far as they go.
    std::vector<std::string> onPlots;
    std::string elderwood;  ///< Empty when the forest has not been reached.
    std::map<std::string, double> properties;
    std::map<std::string, Amount> items;
    bool hasSporeling = false;
};

// A field left out of a stage keeps its default: the middle one names no elderwood and no
// sporeling, so build and give skip those steps. A name without an entry, "early" among them,
// throws.
Stage stageNamed(const std::string& name) {
    if (name == "middle") {
        return {
            .magicwood = "magicwood_3",
            .lorry = "lorry_2",
            .onPlots = {"lorry_1", "storehouse_2", "sporemachine_1", "breed_2", "breed_1", "spawningpool_1"},
            .properties = {{"coin", 1800},
                           {"gem", 35},
                           {"mushroom", 45},
                           {"water_level", 3},
                           {"sum_build", 8},
                           {"sum_match", 14},
                           {"sum_match_victory", 12}},
            .items = {{"mushroom_1_1", 3},
                      {"mushroom_1_2", 2},
                      {"spore_1", 2},
                      {"bomb_button", 2},
                      {"coin_pouch", 1}}};
    }
    if (name == "late") {
        return {.magicwood = "magicwood_8",
                .lorry = "lorry_5",
                .onPlots = {"lorry_4", "lorry_3", "storehouse_5", "sporemachine_4", "sporemachine_2",
                            "breed_5", "breed_4", "breed_3", "spawningpool_4", "museum_4", "automat_4",
                            "goblinhut_4", "windmill_3", "beehive_3", "lib_1"},
                .elderwood = "elderwood_5",
                .properties = {{"coin", 250000},
                               {"gem", 420},
                               {"mushroom", 50},
                               {"rare_mushroom", 15},
                               {"water_level", 8},
                               {"arena_medal", 4},
                               {"arena_current", 3},
                               {"arena_high_medal", 4},
                               {"sum_build", 40},
                               {"sum_match", 160},
                               {"sum_match_victory", 130},
                               {"sum_sporeling", 6}},
                .items = {{"mushroom_4_1", 2},
                          {"mushroom_4_6", 1},
                          {"mushroom_3_3", 4},
                          {"spore_4", 3},
                          {"golden_key", 1},
                          {"goblin_chest", 1},
                          {"clock", 3},
                          {"magnifier", 2}},
                .hasSporeling = true};
    }
    throw std::invalid_argument("there is no start save for the stage '" + name + "'");
}

/// The plots of the land that is shown which hold no building yet, in a fixed order.
std::vector<CellPos> freePlots(Driver& driver) {
    driver.app.screens.open("scn_map");
    driver.wait(1s);
    // The cast to a reference throws when the scene shown after the wait is not the map.
    const MapObject* map = dynamic_cast<MapScene&>(*driver.app.engine.scenes.current()).map();
    const MapSettings records = driver.app.mgr_game.buildings.getMapSettings(map->mapName);
    std::vector<CellPos> plots;
    for (const CellPos cell : map->renderer.terrainTable.at("plot")) {
        if (!records.contains(cellKey(cell))) plots.push_back(cell);
    }
    return plots;
}

void build(Driver& driver, const Stage& stage) {
    const Services services(driver.app.widgets);
    GameManager& game = driver.app.mgr_game;
    // Read before the first building goes up, because plots that have a record are left out.
    const std::vector<CellPos> plots = freePlots(driver);
    // The shorter list decides. With 10 free plots the late stage gets its first 10 buildings, up
    // to museum_4, and the last 5 are dropped without an error, so the order in onPlots is an
    // order of preference.
    const std::size_t count = std::min(plots.size(), stage.onPlots.size());
    for (std::size_t index = 0; index < count; ++index) {
        putBuilding(services, plots[index], stage.onPlots[index]);
    }
    putBuilding(services, HOME_BASE, stage.magicwood);
    putBuilding(services, {4, 6}, stage.lorry);
    if (!stage.elderwood.empty()) {
        putBuilding(services, HOME_DOCK, "boat_1");
        // The forest is not the land on show, so its record is edited directly: the settings are
        // fetched into a local copy, changed and set again. Without that last step the change
        // would be lost.
        MapSettings forest = game.buildings.getMapSettings(FOREST_LAND);
        forest[cellKey(HOME_BASE)].buildId = stage.elderwood;
        game.buildings.setMapSettings(FOREST_LAND, forest);
    }
    game.set("map", HOME_LAND);
}

void give(Driver& driver, const Stage& stage) {
    GameManager& game = driver.app.mgr_game;
    // Held by name until the end of the function; an unnamed result would be destroyed at once,
    // before the first change.
    const auto batch = game.batch();
    for (const std::string name : {"opening", "beginning_shown", "match_tutorial", "bomb_tutorial"}) {
        game.set(name, true);
    }
    hushNpcs(Services(driver.app.widgets));
    for (const auto& [name, value] : stage.properties) {
        game.set(name, value);
        // A player who got this far has the achievements that watch the count too.
        game.achievements.monitorAchievement(name, static_cast<Amount>(value));
    }
    for (const auto& [id, amount] : stage.items) {
        game.bag.addItemToBag(Bag::ANY_SLOT, id, amount);
    }
    if (stage.hasSporeling) {
        const IdList mushrooms{"mushroom_4_1", "mushroom_4_3", "mushroom_4_5"};
        game.sporeling.create(game.sporeling.sumProperties(mushrooms), mushrooms);
    }
}

Path savedDocument(const Path& data) {
    return data / "documents" / SettingsManager::FILE_NAME;
}

}  // namespace

void writeStartSave(const std::string& stage, const Path& file) {
    // Looked up first, so that an unknown stage throws before a game is started.
    const Stage wanted = stageNamed(stage);
    const ScratchFolder data;
    std::ostringstream console;
    {
        // The inner block ends the driver, so its destructor has run before the stored document is
        // read.
        Driver driver(DriverOptions{.data = data.path(), .console = &console});
        build(driver, wanted);
        give(driver, wanted);
    }
    const auto stored = readFile(savedDocument(data.path()));
    // A missing file and one that does not decode both leave this empty, and end in the same
    // error.
    const auto document = stored ? json::decode(enc::fromStored(*stored)) : std::nullopt;
    if (!document) throw std::runtime_error("the game saved nothing readable");
    if (!replaceFile(file, json::encode(*document, json::Layout::Indented) + "\n")) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void prepareStart(const std::string& stage, const Path& saves, const Path& data) {
    // Nothing is written, so the game finds an empty folder and starts anew.
    if (stage == "early") return;
    const Path save = saves / (stage + ".jsn");
    const auto text = readFile(save);
    if (!text) throw std::runtime_error("there is no save " + save.string());
    // No game has run in this folder yet, so the subfolder has to be made before the save can go
    // into it.
    std::filesystem::create_directories(data / "documents");
    if (!replaceFile(savedDocument(data), *text))
        throw std::runtime_error("cannot write into " + data.string());
}

}  // namespace velmora
