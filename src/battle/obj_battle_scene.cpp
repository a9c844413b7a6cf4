#include "battle/obj_battle_scene.h"

#include <fmt/format.h>

#include "battle/terrain.h"
#include "core/mgr_res.h"
#include "platform/display/display.h"
#include "platform/display/image.h"

namespace velmora {

namespace {

constexpr double FLOOR_LINE = 290;
constexpr double STRIP_WIDTH = 512;

/// One picture of the background, which repeats sideways.
struct Strip {
    const char* name;
    double top;        ///< From the fighters' feet.
    double pace;       ///< Its share of the fighter's speed.
    double drift = 0;  ///< Units a frame.
};

constexpr std::array<Strip, 5> STRIPS{{{"sky", -480, 0},
                                       {"clouds", -400, 0.05, 0.06},
                                       {"far", -240, 0.2},
                                       {"near", -220, 0.6},
                                       {"ground", -40, 1}}};

}  // namespace

BattleBackground::BattleBackground(Display& display, ResourceManager& mgr_res, const std::string& sceneId)
    : Group(display), layerFloor(add<Group>()) {
    layerFloor.y = FLOOR_LINE;
    // A scene's transition may show what lies beside the screen.
    layerFloor.clip = Rect{0, -display.contentHeight(), display.contentWidth(), 2 * display.contentHeight()};
    for (const Strip& strip : STRIPS) {
        Group& row = layerFloor.add<Group>();
        row.y = TerrainLayers::SURFACE_DEPTH + strip.top;
        const Picture picture = mgr_res.picture(fmt::format("images/battle/{}_{}.png", sceneId, strip.name));
        for (int copy = 0; (copy - 1) * STRIP_WIDTH < display.contentWidth(); ++copy) {
            Image& tile = row.add<Image>(picture);
            tile.setAnchorPoint(0, 0);
            tile.x = copy * STRIP_WIDTH;
        }
        strips.push_back(&row);
    }
}

void BattleBackground::setDistance(double walked) {
    distance = walked;
    scroll();
}

void BattleBackground::enterFrame() {
    ++frames;
    scroll();
}

void BattleBackground::scroll() {
    for (std::size_t i = 0; i < STRIPS.size(); ++i) {
        const double passed = distance * STRIPS.at(i).pace + frames * STRIPS.at(i).drift;
        // Whole pixels, or a seam would show between the copies.
        strips[i]->x = -std::round(2 * std::fmod(passed, STRIP_WIDTH)) / 2;
    }
}

}  // namespace velmora
