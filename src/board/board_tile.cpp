/*
 * Shows one cell's tile, its lock, its slide into place and its fading. The board calls the step
 * methods on each frame with its own time, and moves on when they return true. slideFrom also
 * restores the size and opacity that a fade took away.
 */
#include "board/board_tile.h"

#include <fmt/format.h>

namespace velmora {

namespace {

constexpr double SMALLEST_SHARE = 0.05;

}  // namespace

BoardTile::BoardTile(Display& display, Core& core, const SpriteDataPtr& data, Point rest, double itemScale)
    : ASprite(display, core, data), rest(rest), lockSprite(add<ASprite>(core, data)), itemScale(itemScale) {
    lockSprite.isVisible = false;
}

void BoardTile::change(const Tile& tile) {
    isVisible = !tile.isBlock;
    if (tile.isBlock) return;
    setAnimation(tile.category);
    play();
    showLock(tile.lockCount);
}

void BoardTile::showLock(int lockCount) {
    lockSprite.isVisible = lockCount > 0;
    if (!lockSprite.isVisible) {
        lockSprite.stop();
        return;
    }
    lockSprite.setAnimation(fmt::format("l{}", lockCount));
    lockSprite.play();
}

void BoardTile::slideFrom(Point start, double startAlpha, Millis delay) {
    slide = Slide{start, startAlpha, delay};
    moveTo(start);
    alpha = startAlpha;
    setScale(itemScale);
}

bool BoardTile::stepSlide(Millis now) {
    if (!slide) return true;
    // The delay counts from the first step, not from slideFrom, so waiting for the board to start
    // costs nothing. With a first step at 1000 ms and a delay of 100, the slide is halfway at
    // 1250.
    if (!slide->begin) slide->begin = now + slide->delay;

    const double progress = (now - *slide->begin) / REALIGN_DURATION;
    if (progress > 1) {
        slide.reset();
        moveTo(rest);
        alpha = 1;
    } else if (progress > 0) {
        moveTo(slide->start + (rest - slide->start) * progress);
        alpha = std::lerp(slide->startAlpha, 1, progress);
    }
    return !slide;
}

bool BoardTile::stepFade(Millis now) {
    // Before fadeBegin the value would exceed 1, so the clamp keeps a delayed tile whole. It also
    // makes the end exactly 0, which the comparison below needs.
    alpha = std::clamp(1 - (now - fadeBegin) / ELIMINATE_DURATION, 0.0, 1.0);
    setScale(itemScale * std::max(SMALLEST_SHARE, alpha));
    return alpha == 0;
}

}  // namespace velmora
