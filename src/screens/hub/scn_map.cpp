#include "screens/hub/scn_map.h"

#include <algorithm>

#include "map/obj_map.h"
#include "screens/economy/pop_dailybonus.h"
#include "screens/economy/pop_suspend.h"
#include "screens/won_run.h"
#include "widgets/pop_bag.h"

namespace velmora {

namespace {

constexpr Millis UPDATE_PERIOD = 150ms;
/// Between the end of the entrance and the first thing that may happen.
constexpr Millis ARRIVAL_PAUSE = 10ms;

constexpr Amount TEST_MODE_COINS = 1'000'000;
constexpr Amount TEST_MODE_GEMS = 100;

struct StepButton {
    const char* id;
    HexDir dir;
};

constexpr StepButton STEP_BUTTONS[]{
    {"btnMoveLeft", HexDir::Left},         {"btnMoveRight", HexDir::Right},
    {"btnMoveLeftTop", HexDir::LeftTop},   {"btnMoveLeftBottom", HexDir::LeftBottom},
    {"btnMoveRightTop", HexDir::RightTop}, {"btnMoveRightBottom", HexDir::RightBottom}};

struct OverlayButton {
    const char* id;
    const char* overlay;
    SceneEffect effect;
};

constexpr OverlayButton OVERLAY_BUTTONS[]{{"btnSettings", "pop_settings", slideUp(300ms)},
                                          {"btnGemShop", "pop_gemshop", fade(200ms)},
                                          {"btnBuild", "pop_build", fade(300ms)},
                                          {"btnWaterupgrade", "pop_waterupgrade", fade(200ms)}};

}  // namespace

MapScene::Land::Land(Controls& screen, MapObject& map)
    : screen(screen), map(map), counters(screen, map.mapName) {}

void MapScene::create() {
    mgr_audio.playMusic("loop1");
    load("scn_map.tui");
    MapObject* shown = MapObject::create(group("layerMap"), widgets, landToShow(), *this);
    showBackdrop(shown);
    if (!shown) return;

    land.emplace(static_cast<Controls&>(*this), *shown);
    bindPad();
    bindScreens();
    enterLand();
    te.addTask(lifetime, {.name = "scn_map_enterframe",
                          .spendTime = UPDATE_PERIOD,
                          .loop = TaskSpec::FOREVER,
                          .onEnded = [this] {
                              update();
                              offerGift();
                          }});
    if (core.TEST_MODE) {
        mgr_game.add("coin", TEST_MODE_COINS);
        mgr_game.add("gem", TEST_MODE_GEMS);
    }
    // A game that comes back may have crossed into another day while it was away.
    engine.appEvents.connect(lifetime, [this](AppEvent event) {
        if (event == AppEvent::Resume) giftOffered = false;
    });
    update();
    updateHud();
    // The earnings are offered last, so that they lie above the gift when both are due.
    offerGift();
    OfflineEarningsPanel::offer(widgets);
}

// Once a visit and once after each resume, as soon as the server's clock is known, which may be a moment
// after the hub opens, and never over the earnings or while someone speaks: the guide's words on arrival come
// first, and a talk begun by a tap is heard to its end.
void MapScene::offerGift() {
    if (giftOffered || DailyBonus(mgr_game, mgr_settings).serverTime() <= 0) return;
    if (OfflineEarningsPanel::isOpen(widgets) || widgets.pop_talking.isShowing()) return;
    giftOffered = true;
    // A gift that lies open already, as one opened before the server's clock came, is not shown twice.
    if (!DailyBonusPanel::isOpen(widgets)) DailyBonusPanel::offer(widgets);
}

std::string MapScene::landToShow() {
    std::string stored = mgr_game.getString("map");
    if (stored == MapFile::DUNGEON || std::ranges::find(cst::MAP_LIST, stored) != cst::MAP_LIST.end())
        return stored;
    // Only a damaged save names another land, and it would leave the player on an empty hub for good.
    core.log.error({"No such land", stored});
    mgr_game.set("map", cst::MAP_LIST.front());
    return cst::MAP_LIST.front();
}

void MapScene::showBackdrop(const MapObject* shown) {
    TuiImage& backdrop = image("sprBG");
    const std::string own = shown ? shown->ground.mapData.property("background").text() : "";
    if (!own.empty()) backdrop.setPicture(mgr_res.picture(own));
    stretchOverScreen(backdrop);
}

void MapScene::enterLand() {
    MapObject& shown = land->map;
    shown.isLock = true;
    shown.window.setRenderLevel(cst::MAP_RENDER_LEVEL);
    shown.onTouch = [this](const TouchEvent& touch) { return pan(touch); };

    const CellPos home = shown.initPos();
    const CellPos stored{mgr_game.get("map_pos_x").toInt(), mgr_game.get("map_pos_y").toInt()};
    if (!shown.setPos({stored.x > 0 ? stored.x : home.x, stored.y > 0 ? stored.y : home.y}))
        shown.setPos(home);

    // Not after the entrance: a game closed during the fade would lose the board that was won for this.
    const auto batch = mgr_game.batch();
    for (const MapEntryParams& entry : {takeWonRun(mgr_game), paramsOr<MapEntryParams>()}) {
        if (entry.nextAction == MapEntryParams::Action::ChangeState) {
            changeCellState(entry.cell, entry.newState, entry.productionIdx);
        }
    }
}

void MapScene::show(Phase phase) {
    if (phase != Phase::Did) return;
    mgr_audio.playSound("heal");
    if (!land) return;
    lifetime.after(ARRIVAL_PAUSE, [this] {
        land->map.isLock = false;
        if (paramsOr<MapEntryParams>().nextAction == MapEntryParams::Action::OpenArena) {
            scenes.showOverlay("pop_arena", fade(200ms));
        }
    });
}

void MapScene::destroy() {
    if (!land) return;
    land->particles.clear();
    land->map.clear();
    land.reset();
}

void MapScene::update() {
    land->wateringCan.updateLevel();
    land->map.render();
    land->wildMushrooms.grow();
    land->selected.updateProgress();
}

bool MapScene::onTUIEvent(const TuiEvent& event) {
    return land && !land->map.isLock && Screen::onTUIEvent(event);
}

void MapScene::bindPad() {
    MapObject& shown = land->map;
    for (const StepButton& step : STEP_BUTTONS) {
        on(step.id, [&shown, dir = step.dir] { shown.movement.move(dir); });
    }
    on("btnCenter", [this] { search(); });

    // For a developer's layout; the player's has neither.
    onAny("btnLoadMap", [&shown] { shown.render(); });
    onAny("btnZoom", [&shown] {
        shown.window.setRenderLevel(shown.window.getRenderLevel() + 1);
        shown.setPos(shown.window.pos());
        shown.render();
    });
}

void MapScene::bindScreens() {
    for (const OverlayButton& opener : OVERLAY_BUTTONS) {
        on(opener.id, [this, &opener] { scenes.showOverlay(opener.overlay, opener.effect); });
    }
    on("btnBag", [this] { showBag(widgets, group("layerBL")); });
    on("btnAchievement", [this] { scenes.go("scn_achievement", fade(300ms)); });
}

void MapScene::search() {
    MapMovement& movement = land->map.movement;
    if (!movement.isMoving() && !movement.action()) effects.showtip("tip.search_not_found");
}

bool MapScene::pan(const TouchEvent& touch) {
    // The layer moves and not the map, whose own position belongs to the step that may be under way.
    Group& layer = *land->map.parent();
    if (touch.phase == TouchPhase::Began) {
        panStart = layer.position();
        display.input.setFocus(&land->map);
    } else if (touch.phase == TouchPhase::Moved && display.input.focus() == &land->map) {
        // A mouse can leave the window, and would take the land to where nothing can drag it back.
        const Point held{std::clamp(touch.x, 0.0, display.contentWidth()),
                         std::clamp(touch.y, 0.0, display.contentHeight())};
        layer.moveTo(panStart + held - Point{touch.xStart, touch.yStart});
    } else if (touch.phase == TouchPhase::Ended) {
        effects.addClickEffect(touch.point());
    }
    return true;
}

void MapScene::updateHud() {
    if (land) land->counters.updateHud();
}

void MapScene::startABuild(const std::string& buildId) {
    if (land) land->placement.startABuild(buildId);
}

void MapScene::upgradeBuild(CellPos cell) {
    if (land) land->placement.upgradeBuild(cell);
}

void MapScene::changeCellState(CellPos cell, CellState state, std::optional<int> productionIdx) {
    if (land) land->map.buildings.changeCellState(cell, state, productionIdx);
}

bool MapScene::consumeMaterial(CellPos cell, int productionIdx) {
    return land && land->map.buildings.consumeMaterial(cell, productionIdx);
}

void MapScene::addEffectSprite(SpriteDataPtr data, const std::string& animation, double scale,
                               std::function<void()> onDone) {
    playOnce(core, *this, std::move(data), {animation, display.centre()}, std::move(onDone)).setScale(scale);
}

}  // namespace velmora
