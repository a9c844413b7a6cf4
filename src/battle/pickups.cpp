/*
 * Lets a dropped coin or soul move in its own way for 1.2 seconds, then draws it to the fighter at
 * growing speed. On arrival it ends itself, plays a sound and sends the event chosen by its
 * subclass. The engine's clock decides when the flight starts.
 */
#include "battle/pickups.h"

#include "battle/gameengine.h"

namespace velmora {

namespace {

constexpr Millis LINGER_TIME = 1200ms;
/// In units a frame, for each frame: it soon outruns any fighter.
constexpr double FLIGHT_ACCELERATION = 0.4;
constexpr double RADIUS = 11;
constexpr Material COIN_METAL{.friction = 0.2, .bounce = 0.5};
constexpr Point COIN_TOSS{120, -360};
constexpr double COIN_TOSS_SPREAD = 40;
constexpr Point SOUL_DRIFT{0.8, -1.3};

}  // namespace

Pickup::Pickup(Display& display, GameEngine& ge, Point from, BattleEvent::Phase collected)
    : WorldObject(display, ge), collected(collected), leavesAt(ge.now() + LINGER_TIME) {
    moveTo(from);
}

void Pickup::enterFrame() {
    if (ge.now() < leavesAt) {
        // Once this time is over, a pickup whose fighter is dead neither flies nor reports.
        linger();
    } else if (!ge.player->isDead()) {
        flyToFighter();
    }
}

void Pickup::flyToFighter() {
    // The flight sets the position itself, so the body must no longer move the pickup.
    ge.physics.removeBody(*this);
    flightSpeed += FLIGHT_ACCELERATION;
    const Point way = ge.player->position() - Point{0, 2 * RADIUS} - position();
    // The speed grows by 0.4 a frame, so the tenth step covers 4 units. Once the rest of the way
    // is no longer than a step, the pickup has arrived; this also keeps the division from a length
    // of zero.
    if (way.length() > flightSpeed) return moveTo(position() + way * (flightSpeed / way.length()));
    isEnd = true;
    ge.mgr_audio.playSound("collect");
    ge.onEvent({.phase = collected});
}

Coin::Coin(Display& display, GameEngine& ge, Point from)
    : Pickup(display, ge, from, BattleEvent::Phase::onCoinCollected) {
    ge.sprites.playLooping(*this, {.animation = "coin", .position = {0, -RADIUS}});
    ge.physics.addDynamicBody(*this, RADIUS, COIN_METAL);
    // The sideways speed varies from 80 to 160, so coins dropped together spread out.
    ge.physics.setVelocity(*this, {ge.random.around(COIN_TOSS.x, COIN_TOSS_SPREAD), COIN_TOSS.y});
}

Soul::Soul(Display& display, GameEngine& ge, Point from)
    : Pickup(display, ge, from, BattleEvent::Phase::onSoulCollected) {
    playLooping(ge.core, *this, ge.sprites.bulletSpriteData(),
                {.animation = "soul", .position = {0, -RADIUS}});
}

void Soul::linger() {
    moveTo(position() + SOUL_DRIFT);
}

}  // namespace velmora
