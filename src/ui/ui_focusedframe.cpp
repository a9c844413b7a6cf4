/*
 * Builds the darkening from four strips around the clear rectangle, with a mask picture and a
 * looping arrow centred on that rectangle. The strips leave a real gap, so touches there meet none
 * of them even when the strips block.
 */
#include "ui/ui_focusedframe.h"

#include "core/core.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

/// How far the strips reach above and below the area, to cover the letterbox bars.
constexpr double OVERHANG = 100;
constexpr double ARROW_ALPHA = 0.75;

Rect between(double left, double top, double right, double bottom) {
    // A clear rectangle that reaches past the area gives an empty strip instead of a negative
    // size.
    return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

}  // namespace

FocusFrame::FocusFrame(Display& display, Core& core, SpriteDataPtr commonSpriteData,
                       const FocusOptions& options)
    : Group(display), focus_mask(core.mgr_res.newImage(*this, "images/focus_mask.png")) {
    const Point centre = options.focusedRect.centre();
    if (focus_mask) {
        focus_mask->setSize(options.focusedRect.size());
        focus_mask->moveTo(centre);
        focus_mask->alpha = options.alpha;
    }
    addStrips(options);
    arrowSprite = playLooping(core, *this, std::move(commonSpriteData), {"arrow", centre});
    arrowSprite->alpha = ARROW_ALPHA;
}

void FocusFrame::addStrips(const FocusOptions& options) {
    const Rect& area = options.rect;
    // A `rect` at (10, 20) and a `focusedRect` at (30, 30) put the hole at (40, 50). The strips
    // above and below span the full width; those at the sides have only the hole's height, so none
    // overlap and darken twice.
    const Rect hole = Transform::place({area.x, area.y})(options.focusedRect);
    for (const Rect& box : {between(area.x, area.y - OVERHANG, area.right(), hole.y),
                            between(area.x, hole.y, hole.x, hole.bottom()),
                            between(hole.right(), hole.y, area.right(), hole.bottom()),
                            between(area.x, hole.bottom(), area.right(), area.bottom() + OVERHANG)}) {
        auto& strip = add<RectShape>(box, options.color);
        strip.alpha = options.alpha;
        strip.isHitTestable = options.blockTouch;
        if (options.blockTouch) strip.swallowTouches();
    }
}

}  // namespace velmora
