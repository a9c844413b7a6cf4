#pragma once

#include <memory>

#include "platform/geometry.h"

namespace velmora {

class DisplayObject;

/// What a body is made of.
struct Material {
    double friction = 0;
    double bounce = 0;
    double density = 1;
};

/// Moves display objects as bodies under gravity. Lengths are in the units of the objects' common parent.
/// A body goes with its object, and follows it when other code moves it.
class Physics {
public:
    /// `gravity` is in metres a second squared.
    Physics(Point gravity, double unitsPerMetre);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    /// A box about the object's position that nothing pushes.
    void addStaticBody(DisplayObject& object, Size size, Material material);
    /// A ball that stands on the object's position. It never turns, and only static bodies stop it.
    void addDynamicBody(DisplayObject& object, double radius, Material material = {});
    void removeBody(const DisplayObject& object);
    int bodyCount() const;

    /// In units a second; 0 for an object without a body.
    Point velocity(const DisplayObject& object) const;
    void setVelocity(const DisplayObject& object, Point velocity);

    /// Runs one frame, unless it is paused.
    void step();
    void pause() { paused = true; }
    void resume() { paused = false; }

private:
    struct World;

    std::unique_ptr<World> world;
    bool paused = false;
};

}  // namespace velmora
