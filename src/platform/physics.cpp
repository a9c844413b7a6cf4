/*
 * Couples display objects to Box2D bodies through a list of links, converting between units and
 * metres at the border. A step first drops links whose object is gone, then pushes outside moves
 * of objects into their bodies, runs the simulation, and writes the dynamic bodies' positions back
 * to their objects. The position agreed after a step is what reveals an outside move at the next
 * one.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <vector>

#include "platform/display/display_object.h"

namespace velmora {

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
/// The members of a negative group pass through each other.
constexpr int16 DYNAMIC_GROUP = -1;

}  // namespace

/// The simulation, and which object each of its bodies moves.
struct Physics::World {
    struct Link {
        Handle<DisplayObject> object;
        b2Body* body;
        Point agreed;  ///< Where both were after the last step.
    };

    World(Point gravity, double scale)
        : simulation({static_cast<float>(gravity.x), static_cast<float>(gravity.y)}), scale(scale) {}

    b2World simulation;
    double scale;
    std::vector<Link> links;

    float toMetres(double length) const { return static_cast<float>(length / scale); }
    b2Vec2 toMetres(Point point) const { return {toMetres(point.x), toMetres(point.y)}; }
    Point toUnits(b2Vec2 vector) const { return Point{vector.x, vector.y} * scale; }

    // Searches the links in order and gives the first match, or null for an object that was never
    // added.
    b2Body* bodyOf(const DisplayObject& object) const {
        const auto found =
            std::ranges::find(links, &object, [](const Link& link) { return link.object.get(); });
        return found == links.end() ? nullptr : found->body;
    }

    // CreateFixture clones the shape, so callers may pass one from their own stack. The link
    // starts with the object's present position as agreed, so the first step does not move the
    // body needlessly.
    void add(DisplayObject& object, b2BodyType type, const b2Shape& shape, Material material) {
        b2BodyDef definition;
        definition.type = type;
        definition.position = toMetres(object.position());
        definition.fixedRotation = true;
        // A sleeper would not notice its ground being moved away.
        definition.allowSleep = false;
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = static_cast<float>(material.friction);
        fixture.restitution = static_cast<float>(material.bounce);
        fixture.density = static_cast<float>(material.density);
        if (type == b2_dynamicBody) fixture.filter.groupIndex = DYNAMIC_GROUP;

        b2Body* body = simulation.CreateBody(&definition);
        body->CreateFixture(&fixture);
        links.push_back({object, body, object.position()});
    }

    /// Null drops the bodies of the objects that have been removed.
    void drop(const DisplayObject* object) {
        // Destroys the body while its link is being erased, so no link is left pointing at a
        // destroyed body.
        std::erase_if(links, [&](const Link& link) {
            if (link.object.get() != object) return false;
            simulation.DestroyBody(link.body);
            return true;
        });
    }
};

Physics::Physics(Point gravity, double unitsPerMetre)
    : world(std::make_unique<World>(gravity, unitsPerMetre)) {}

Physics::~Physics() = default;

void Physics::addStaticBody(DisplayObject& object, Size size, Material material) {
    b2PolygonShape box;
    // SetAsBox takes half the sides: 64 by 32 units at 32 units a metre gives 1 and 0.5.
    box.SetAsBox(world->toMetres(size.width / 2), world->toMetres(size.height / 2));
    world->add(object, b2_staticBody, box, material);
}

void Physics::addDynamicBody(DisplayObject& object, double radius, Material material) {
    b2CircleShape ball;
    ball.m_radius = world->toMetres(radius);
    // The circle's centre lies one radius above the body's origin, since y grows downwards; the
    // object's position is thus the ball's lowest point.
    ball.m_p = world->toMetres(Point{0, -radius});
    world->add(object, b2_dynamicBody, ball, material);
}

void Physics::removeBody(const DisplayObject& object) {
    world->drop(&object);
}

// Counts bodies in the simulation, so one whose object was removed still counts until the next
// unpaused step drops it.
int Physics::bodyCount() const {
    return world->simulation.GetBodyCount();
}

Point Physics::velocity(const DisplayObject& object) const {
    const b2Body* body = world->bodyOf(object);
    return body ? world->toUnits(body->GetLinearVelocity()) : Point{};
}

void Physics::setVelocity(const DisplayObject& object, Point velocity) {
    if (b2Body* body = world->bodyOf(object)) body->SetLinearVelocity(world->toMetres(velocity));
}

void Physics::step() {
    if (paused) return;
    // Must come before the loops below, which use each link's object without a null check.
    world->drop(nullptr);
    for (const auto& [object, body, agreed] : world->links) {
        // SetTransform places the body but leaves its velocity as it was, so a falling ball that
        // is moved goes on falling.
        if (object->position() != agreed) body->SetTransform(world->toMetres(object->position()), 0);
    }
    world->simulation.Step(1.0F / FRAMES_PER_SECOND, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (auto& [object, body, agreed] : world->links) {
        if (body->GetType() == b2_dynamicBody) object->moveTo(world->toUnits(body->GetPosition()));
        // Read back from the object rather than from the body, so that rounding between double and
        // float is not taken for an outside move.
        agreed = object->position();
    }
}

}  // namespace velmora
