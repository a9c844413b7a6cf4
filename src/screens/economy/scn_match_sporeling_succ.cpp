#include "screens/economy/scn_match_sporeling_succ.h"

#include "screens/economy/sporeling_stats.h"

namespace velmora {

namespace {

/// How far from the middle an icon swings before it turns.
constexpr double TURN_X = 20;
constexpr double SMALLEST_SCALE = 8;
constexpr double FOG_RATE = 8;
constexpr std::array<Point, 3> ORBIT_STEPS{{{0.35, 0.35}, {-0.3, 0.3}, {-0.24, 0}}};

}  // namespace

Point SporelingSuccessScene::Orbit::move(Point place) {
    place = place + (inFront ? step : step * -1);
    // In front it heads the way of its step, and turns once it is past the point on that side.
    const double ahead = step.x < 0 ? -place.x : place.x;
    if (inFront ? ahead > TURN_X : ahead < -TURN_X) inFront = !inFront;
    return place;
}

double SporelingSuccessScene::Orbit::scaleAt(double x) {
    return 2 * std::max(SMALLEST_SCALE, TURN_X - std::abs(x)) / TURN_X;
}

void SporelingSuccessScene::create() {
    const auto batch = mgr_game.batch();
    celebrate("scn_match_sporeling_succ.tui");
    // Stored at once: the price and the board are spent, so a game closed before OK keeps its sporeling.
    if (!options.mushrooms.empty()) {
        mgr_game.sporeling.create(options.properties, options.mushrooms);
        mgr_game.sum("sporeling");
        keepRun();
    }

    TuiObject& stats = group("layerSporelingMap");
    labelStats(*this, stats);
    showStats(stats, fixSporelingRec(options.properties).stats);

    TuiObject& layerItems = group("layerItems");
    for (std::size_t i = 0; i < std::min(options.mushrooms.size(), ORBIT_STEPS.size()); ++i) {
        mushrooms.push_back({sprites.newItemPicture(layerItems, options.mushrooms[i]), {ORBIT_STEPS[i]}});
    }
    emitterName = ui.aparticle.newEmitter("greenfog", 0, 0, FOG_RATE);
    if (ParticleEmitter* fog = ui.aparticle.getEmitter(emitterName)) layerItems.insert(*fog);
    everyFrame("achi_enterframe", [this] {
        for (Mushroom& mushroom : mushrooms) {
            circle(mushroom);
        }
    });

    on("btnOK", [this] { returnToMap(); });
}

void SporelingSuccessScene::destroy() {
    ui.aparticle.deleteEmitter(emitterName);
}

void SporelingSuccessScene::circle(Mushroom& mushroom) {
    if (!mushroom.icon) return;
    ItemSprite& icon = *mushroom.icon;
    icon.moveTo(mushroom.orbit.move({icon.x, icon.y}));
    if (mushroom.orbit.inFront) {
        icon.toFront();
        icon.setScale(Orbit::scaleAt(icon.x));
    } else {
        icon.toBack();
    }
}

}  // namespace velmora
