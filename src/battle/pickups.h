#pragma once

#include "battle/battle_event.h"
#include "battle/world_object.h"

namespace velmora {

/// What a monster leaves. It lingers for a moment, then flies to the fighter and reports its arrival.
class Pickup : public WorldObject {
public:
    void enterFrame() override;

protected:
    Pickup(Display& display, GameEngine& ge, Point from, BattleEvent::Phase collected);

    /// One frame of the time before its flight.
    virtual void linger() {}

private:
    void flyToFighter();

    const BattleEvent::Phase collected;
    const Millis leavesAt;
    double flightSpeed = 0;  ///< Units a frame.
};

/// A coin, which bounces along the ground.
class Coin final : public Pickup {
public:
    Coin(Display& display, GameEngine& ge, Point from);
};

/// A soul, which rises.
class Soul final : public Pickup {
public:
    Soul(Display& display, GameEngine& ge, Point from);

private:
    void linger() override;
};

}  // namespace velmora
