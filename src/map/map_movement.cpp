/*
 * Carries out a step by sliding the drawn map under a still player, and only then centring the
 * window on the new cell. The move method checks the target and starts a timed task; while it
 * runs, crossFade adjusts the cells at the edge, and at its end the map returns to its start, the
 * window moves and a pass redraws it. One flag, held from start to arrival, keeps steps and
 * searches from overlapping.
 */
#include "map/map_movement.h"

#include "map/obj_map.h"

namespace velmora {

namespace {

constexpr std::string_view SPEED_SETTING = "movement_speed";
constexpr int DEFAULT_SPEED = 3;

Millis stepTime(SettingsManager& mgr_settings) {
    // A setting that is not a number is overwritten with the default; a number out of range is
    // only clamped for the lookup, so 0 reads the first entry.
    if (!mgr_settings.get(SPEED_SETTING).isNumber()) mgr_settings.set(SPEED_SETTING, DEFAULT_SPEED);
    const int fastest = std::ssize(cst::MAP_MOVEMENT_SPEED);
    return cst::MAP_MOVEMENT_SPEED[std::clamp(mgr_settings.get(SPEED_SETTING).toInt(), 1, fastest) - 1];
}

/// The ring that a cell lies in around a centre; the first ring holds the centre too.
int ringAround(CellPos centre, CellPos cell) {
    const Point offset = offsetBetween(centre, cell);
    const int halfColumns = toInt(std::round(std::abs(offset.x) / (MAPCELL_HALF_WIDTH * MAPCELL_SCALE)));
    const int rows = std::abs(cell.y - centre.y);
    // Each row crossed also covers one half column: 1 row and 3 half columns give (1 + 3) / 2 =
    // ring 2.
    return std::max({1, rows, (rows + halfColumns) / 2});
}

}  // namespace

MapMovement::MapMovement(MapObject& map) : MAP_FADE_TIME(stepTime(map.core.mgr_settings)), map(map) {}

bool MapMovement::move(HexDir dir, std::function<void()> onArrived) {
    if (!map.isEnabled() || dir == HexDir::None) return false;
    const CellPos target = neighbourOf(map.window.pos(), dir);
    if (map.ground.isBlocked(target)) {
        map.walker.endWalk();
        map.setPos(map.window.pos());
        return false;
    }
    if (moving) return false;

    moving = true;
    animateStep(dir, [this, target, onArrived = std::move(onArrived)] {
        map.walker.arrive();
        map.setPos(target);
        map.render();
        // Cleared before the callback and the walker go on, or a step that they ask for would be
        // refused.
        moving = false;
        if (onArrived) onArrived();
        map.walker.goOn();
    });
    return true;
}

void MapMovement::animateStep(HexDir dir, std::function<void()> onEnded) {
    // Points from the target back to the player's cell, as the map moves against the step.
    const Point shift = offsetBetween(neighbourOf(map.window.pos(), dir), map.window.pos());
    const Point start = map.position();
    Group& player = map.renderer.depthGroup(Depth::Player);
    const auto slideTo = [this, shift, start, &player](double progress) {
        map.moveTo(start + shift * progress);
        player.moveTo(shift * -progress);
    };

    map.host.moveBegan(dir);
    // Walking down, the player passes in front of what stood below.
    if (dir == HexDir::LeftBottom || dir == HexDir::RightBottom) raise(player);
    const auto progress = [this, dir, slideTo](Millis elapsed, Millis total) {
        crossFade(dir, elapsed / total);
        slideTo(elapsed / total);
    };
    const auto end = [this, slideTo, onEnded = std::move(onEnded)] {
        // Disposed before onEnded, which can start the next step and store its task in the same
        // member.
        fadeTask.dispose();
        raise(map.renderer.depthGroup(Depth::InFront));
        slideTo(0);
        onEnded();
    };
    fadeTask = map.core.te.addTask(
        map.lifetime,
        {.name = "fadeTask", .spendTime = MAP_FADE_TIME, .onProgressing = progress, .onEnded = end});
}

/// Fades in the cells that the step brings within the render level, and fades out those that it leaves
/// behind.
void MapMovement::crossFade(HexDir dir, double progress) {
    const CellPos target = neighbourOf(map.window.pos(), dir);
    const int level = map.window.getRenderLevel();
    for (const RingSlot& slot : map.window.slots()) {
        const bool isInner = slot.ring <= level;
        const bool willBeInner = ringAround(target, slot.pos()) <= level;
        if (isInner == willBeInner) continue;
        // A quarter of the way, an entering cell has alpha 0.925 and a leaving one 0.975.
        map.renderer.setAlpha(slot, std::lerp(MAP_OUTSIDE_ALPHA, 1.0, willBeInner ? progress : 1 - progress));
    }
}

/// Puts a depth group right below the floating one.
void MapMovement::raise(DisplayObject& group) {
    group.toFront();
    map.renderer.depthGroup(Depth::Floating).toFront();
}

bool MapMovement::action(std::optional<HexDir> only) {
    if (moving) return false;
    // Stops at the first cell whose script answers, so the ones after it are not asked.
    return std::ranges::any_of(neighbourhood(map.window.pos()), [&](const HexRingCell& cell) {
        if (only && cell.dir != *only) return false;
        const bool isOwn = cell.dir == HexDir::None;
        return map.scripts.runEventPhase(cell.pos(), isOwn ? phase::ON_REACH_ACTION : phase::ON_ACTION);
    });
}

}  // namespace velmora
