/*
 * Scrolls a group of content inside a clipped view, by finger, wheel or `scrollTo`. A position is
 * the content's offset, so it runs from 0 down to the view's size less the content's. A touch goes
 * through `grab`, `drag` and `release`, after which `glide` carries the content on until it rests
 * or is sent back to an end. The single ticket `motion` stands for whatever is running, be it
 * speed measuring, a glide or an animation, and starting one cancels the one before.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/display/display.h"

namespace velmora {

namespace {

/// The share of a drag past an end that the content follows.
constexpr double STRETCH = 0.4;
/// The share of its speed that a fling keeps each frame once it is past an end.
constexpr double BRAKE = 0.55;
// In units per frame, as `velocity` is.
constexpr double RESTING_SPEED = 0.2;
/// The weight of the latest frame in the finger's speed.
constexpr double SPEED_SMOOTHING = 0.5;
constexpr Millis BOUNCE_TIME = 250ms;
constexpr Millis WHEEL_TIME = 60ms;

constexpr double BAR_WIDTH = 3;
constexpr double BAR_MIN_LENGTH = 12;
constexpr Color BAR_COLOR = BLACK.withAlpha(0.35);

}  // namespace

ScrollView::ScrollView(Display& display, ScrollOptions options)
    : Group(display),
      options(options),
      scrolled(add<Group>()),
      scrollBar(add<RectShape>(Rect{}, BAR_COLOR, BAR_WIDTH / 2)),
      background(add<RectShape>(Rect{}, options.hideBackground ? CLEAR : options.backgroundColor)) {
    background.toBack();
    scrollBar.isVisible = false;
    setViewSize(options.size);
}

Point ScrollView::anchorShift() const {
    const Rect box = anchored(options.size);
    return {box.x, box.y};
}

void ScrollView::setViewSize(Size size) {
    options.size = size;
    // Has to be set before `keepWithinEnds`, which reads it through `scrollSize`.
    clip = Rect{0, 0, size.width, size.height};
    background.size = size;
    background.moveTo(clip->centre());
    keepWithinEnds();
}

void ScrollView::setScrollWidth(double width) {
    scrollWidth = width;
    keepWithinEnds();
}

void ScrollView::setScrollHeight(double height) {
    scrollHeight = height;
    keepWithinEnds();
}

Size ScrollView::scrollSize() const {
    // The content is measured only if an axis that scrolls has no size set. Otherwise an unset
    // axis takes the view's own size, which leaves it no room to move.
    const bool isKnown = (scrollWidth || !options.horizontal) && (scrollHeight || !options.vertical);
    const Rect drawn = isKnown ? *clip : scrolled.localBounds().value_or(Rect{});
    return {scrollWidth.value_or(drawn.right()), scrollHeight.value_or(drawn.bottom())};
}

void ScrollView::scrollTo(Point position, Millis time, std::function<void()> onComplete) {
    motion.cancel();
    const Point from = contentPosition();
    // The target is clamped but the start is not, which is how a bounce returns from past an end.
    const Point to = withinEnds(position);
    motion = lifetime.animate(
        {time, easing::outQuad},
        [this, from, to](double progress) {
            place({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
        },
        [this, onComplete = std::move(onComplete)] {
            comeToRest();
            // `onStopped` has just run and may have removed this view.
            if (onComplete && !isRemoved()) onComplete();
        });
}

void ScrollView::takeFocus(const TouchEvent& event) {
    if (locked || dragging) return;
    display.input.takeFocus(*this);
    TouchEvent began = event;
    // The touch is already under way, so it is replayed as a beginning for `handleTouch` to grab
    // the content where the finger is now.
    began.phase = TouchPhase::Began;
    began.target = this;
    handleTouch(began);
}

bool ScrollView::handleTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began && !locked) {
        grab(contentToLocal(event.point()));
    } else if (!dragging) {
        return Group::handleTouch(event);
    } else if (event.phase == TouchPhase::Moved) {
        drag(contentToLocal(event.point()));
    } else {
        // Reached even if the view was locked during the drag, so a drag cannot stay open.
        release();
    }
    if (onScrollTouch) onScrollTouch(event);
    Group::handleTouch(event);
    return true;
}

bool ScrollView::handleWheel(Point distance) {
    if (locked) return false;
    // A mouse has one wheel, so a sideways list takes it too.
    const Point wanted =
        contentPosition() + alongAxes(options.vertical ? distance : Point{distance.x + distance.y, 0});
    scrollTo(wanted, WHEEL_TIME);
    return true;
}

Point ScrollView::alongAxes(Point way) const {
    return {options.horizontal ? way.x : 0, options.vertical ? way.y : 0};
}

Point ScrollView::withinEnds(Point position) const {
    const Size whole = scrollSize();
    // With a view of 100 and content of 300 the range is -200 to 0. For content shorter than the
    // view, `min` makes both bounds 0, since `clamp` needs the lower one not to exceed the upper.
    return alongAxes({std::clamp(position.x, std::min(0.0, options.size.width - whole.width), 0.0),
                      std::clamp(position.y, std::min(0.0, options.size.height - whole.height), 0.0)});
}

void ScrollView::grab(Point finger) {
    display.input.setFocus(this);
    dragging = true;
    // The distance from content to finger is kept during the drag. With the finger at 80 and the
    // content at -50 it is 130, so a finger at 60 wants the content at -70.
    grip = finger - contentPosition();
    lastFramePosition = contentPosition();
    velocity = {};
    motion.cancel();
    // Speed is measured per frame and not per touch event, so a finger that pauses before lifting
    // loses its fling. At a steady 10 a frame the measure goes 5, 7.5, 8.75.
    motion = lifetime.eachFrame([this] {
        velocity =
            velocity * (1 - SPEED_SMOOTHING) + (contentPosition() - lastFramePosition) * SPEED_SMOOTHING;
        lastFramePosition = contentPosition();
    });
}

void ScrollView::drag(Point finger) {
    if (locked) return;
    const Point wanted = alongAxes(finger - grip);
    const Point allowed = withinEnds(wanted);
    // Pulled 50 past an end, the content follows by 20.
    place(options.isBounceEnabled ? allowed + (wanted - allowed) * STRETCH : allowed);
}

void ScrollView::release() {
    dragging = false;
    motion.cancel();
    motion = lifetime.eachFrame([this] { glide(); });
}

void ScrollView::glide() {
    const bool pastAnEnd = contentPosition() != withinEnds(contentPosition());
    // `min` keeps a friction that already slows more than the brake does.
    velocity = velocity * (pastAnEnd ? std::min(BRAKE, options.friction) : options.friction);
    const bool moves = velocity.length() >= RESTING_SPEED;
    const Point next = moves ? contentPosition() + velocity : contentPosition();
    const Point overshoot = next - withinEnds(next);
    const bool hitsWall = overshoot != Point{} && !options.isBounceEnabled;
    place(hitsWall ? withinEnds(next) : next);
    if (moves && !hitsWall) return;

    // Cancelled before the listeners run, so that a `scrollTo` called from `onStopped` is not
    // stopped by it.
    motion.cancel();
    if (overshoot == Point{}) {
        comeToRest();
        return;
    }
    // Started before the limit is reported, so that a listener's own `scrollTo` replaces the
    // bounce and not the reverse.
    scrollTo(next, BOUNCE_TIME);
    reportLimit(overshoot);
}

void ScrollView::comeToRest() {
    scrollBar.isVisible = false;
    if (onStopped) onStopped();
}

void ScrollView::keepWithinEnds() {
    // A drag, glide or animation that is running keeps control of the position.
    if (!motion.isPending()) scrolled.moveTo(withinEnds(contentPosition()));
}

void ScrollView::place(Point position) {
    scrolled.moveTo(position);

    const double view = options.size.height;
    const double whole = scrollSize().height;
    scrollBar.isVisible = !options.hideScrollBar && options.vertical && whole > view;
    if (!scrollBar.isVisible) return;
    // A view of 100 over content of 400 gives a bar of 25. At the far end, -300, its centre is at
    // 12.5 + 75 = 87.5, so it ends exactly at the view's edge. The division is sound because
    // `whole` exceeds `view` here.
    const double length = std::max(BAR_MIN_LENGTH, view * view / whole);
    scrollBar.size = {BAR_WIDTH, length};
    scrollBar.moveTo(
        {options.size.width - BAR_WIDTH, length / 2 + (view - length) * position.y / (view - whole)});
}

void ScrollView::reportLimit(Point overshoot) const {
    if (!onLimitReached) return;
    // The direction is the one in which the content went too far: past its bottom end `y` is
    // negative, which reports `Up`. If both axes overshoot, the vertical one is reported.
    if (overshoot.y != 0) {
        onLimitReached(overshoot.y < 0 ? ScrollDirection::Up : ScrollDirection::Down);
    } else {
        onLimitReached(overshoot.x < 0 ? ScrollDirection::Left : ScrollDirection::Right);
    }
}

}  // namespace velmora
