/*
 * Moves an object's properties over time, straight to given goals or along a parabolic jump. One
 * table pairs each optional goal with the property it sets, and the gradual and the immediate path
 * both loop over it. Tweens and hops are scheduled through one child span of the object, made on
 * first use, so dropping that span cancels them together.
 */
#include "platform/display/tween.h"

#include <array>

#include "platform/display/display_object.h"

namespace velmora {

namespace {

/// Pairs a field of a tween with the property that it moves.
struct Property {
    std::optional<double> Tween::*goal;
    double DisplayObject::*value;
};

constexpr std::array<Property, 6> PROPERTIES{{
    {&Tween::x, &DisplayObject::x},
    {&Tween::y, &DisplayObject::y},
    {&Tween::alpha, &DisplayObject::alpha},
    {&Tween::xScale, &DisplayObject::xScale},
    {&Tween::yScale, &DisplayObject::yScale},
    {&Tween::rotation, &DisplayObject::rotation},
}};

/// A tween at work. It reads its starting values when its delay is over, not when it is made.
class RunningTween {
public:
    RunningTween(DisplayObject& target, Tween tween) : target(target), tween(std::move(tween)) {}

    void operator()(double progress) {
        if (!started) start();
        for (std::size_t i = 0; i < PROPERTIES.size(); ++i) {
            const std::optional<double> goal = tween.*PROPERTIES[i].goal;
            if (!goal) continue;
            // With delta, an origin of 10 and a goal of 5 end at 15. std::lerp gives its end value
            // exactly at 1, and goes beyond it for easings that overshoot.
            target.*PROPERTIES[i].value =
                std::lerp(origin[i], tween.delta ? origin[i] + *goal : *goal, progress);
        }
    }

private:
    void start() {
        started = true;
        // Runs before the origins are read, so a position set by onStart becomes the starting
        // point.
        if (tween.onStart) tween.onStart();
        for (std::size_t i = 0; i < PROPERTIES.size(); ++i) {
            origin[i] = target.*PROPERTIES[i].value;
        }
    }

    DisplayObject& target;
    Tween tween;
    std::array<double, PROPERTIES.size()> origin{};
    bool started = false;
};

}  // namespace

void Tween::assignTo(DisplayObject& target) const {
    for (const Property& property : PROPERTIES) {
        if (const std::optional<double> goal = this->*property.goal) target.*property.value = *goal;
    }
}

Ticket DisplayObject::tween(Tween change) {
    const Timing timing{change.time, change.transition, change.delay};
    auto onComplete = std::move(change.onComplete);
    return tweenLifetime().animate(timing, RunningTween(*this, std::move(change)), std::move(onComplete));
}

Ticket DisplayObject::hop(Hop jump) {
    auto onComplete = std::move(jump.onComplete);
    const auto apply = [this, jump](double progress) {
        const Point way = jump.to - jump.from;
        // y grows downward, so the arc is subtracted. A height of 50 takes off 50 at progress 0.5,
        // and nothing at 0 or 1.
        moveTo(jump.from + way * progress - Point{0, 4 * jump.height * progress * (1 - progress)});
        // The angle follows the path's derivative: a level way of 100 with height 50 starts at
        // about -63 degrees and ends at about 63.
        if (jump.rotate)
            rotation = std::atan2(way.y - 4 * jump.height * (1 - 2 * progress), way.x) / toRadians(1);
    };
    apply(0);
    return tweenLifetime().animate({.time = jump.time}, apply, std::move(onComplete));
}

void DisplayObject::cancelTweens() {
    tweens.reset();
}

Lifetime& DisplayObject::tweenLifetime() {
    if (!tweens) tweens = lifetime.child();
    return *tweens;
}

}  // namespace velmora
