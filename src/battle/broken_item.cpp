/*
 * Draws an icon twice under two masks and moves the halves apart a little each frame, until
 * `isEnd` has the engine clear the object in place of its next step.
 */
#include "battle/broken_item.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

// For each frame.
constexpr double GROWTH = 0.05;
constexpr double FADE = 0.001;
constexpr double DRIFT = 0.25;

constexpr double LARGEST_SCALE = 3;
constexpr double TILT = 15;
constexpr double LAST_ALPHA = 0.8;

void splitOff(DisplayObject& half, int side) {
    half.setScale(std::min(LARGEST_SCALE, half.xScale + GROWTH));
    half.alpha -= FADE;
    half.rotation = side * TILT;
    half.x += side * DRIFT;
}

}  // namespace

BrokenItem::BrokenItem(Display& display, GameEngine& ge, std::string_view icon)
    : WorldObject(display, ge),
      right(ge.sprites.newItemSprite(*this, icon, "images/item_broken_mask_1.png")),
      left(ge.sprites.newItemSprite(*this, icon, "images/item_broken_mask_2.png")) {}

void BrokenItem::enterFrame() {
    splitOff(left, -1);
    splitOff(right, 1);
    // Both halves fade alike, so one speaks for both; from 1 it takes about 200 frames.
    isEnd = left.alpha <= LAST_ALPHA;
}

}  // namespace velmora
