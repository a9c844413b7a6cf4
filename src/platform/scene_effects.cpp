/*
 * Turns a kind of effect and a progress from 0 to 1 into poses for the leaving and entering views,
 * without keeping state. Scenes have their own fade, cross-fade and zoom and share the remaining
 * kinds with overlays.
 */
#include "platform/scene_effects.h"

#include "platform/display/display_object.h"

namespace velmora {

namespace {

/// Both sides move by `way`, the new one arriving where the old one was.
EffectPose slide(Point way, double progress) {
    const double eased = easing::outQuad(progress);
    // With a way of -576 and eased at 0.25, the old view stands at -144 and the new one at 432,
    // always one full way apart.
    return {.leaving = {.offset = way * eased}, .entering = {.offset = way * (eased - 1)}};
}

}  // namespace

void ViewPose::applyTo(DisplayObject& view, Size content) const {
    // Shifts by half of what scaling takes away, to keep the middle in place: at scale 0.5 in 384
    // by 576 the shift is 96 by 144.
    view.moveTo(offset + Point{content.width, content.height} * ((1 - scale) / 2));
    view.setScale(scale);
    view.alpha = alpha;
}

EffectPose overlayPose(EffectKind kind, double progress, Size content) {
    switch (kind) {
        case EffectKind::Fade:
        case EffectKind::CrossFade:
            return {.leaving = {.alpha = 1 - progress}, .entering = {.alpha = progress}};
        case EffectKind::SlideUp:
            return slide({0, -content.height}, progress);
        case EffectKind::SlideDown:
            return slide({0, content.height}, progress);
        case EffectKind::SlideRight:
            return slide({content.width, 0}, progress);
        case EffectKind::ZoomInOut:
            return {.leaving = {.scale = 1 - progress}, .entering = {.scale = progress}};
        case EffectKind::None:
            break;
    }
    return {};
}

EffectPose scenePose(EffectKind kind, double progress, Size content) {
    const bool firstHalf = progress < 0.5;
    // Falls from 1 to 0 at half time and rises again: 0.5 at progress 0.25 and at 0.75. The fade
    // is therefore darkest just when the scenes swap, and the zoom shrinks the old scene away
    // before the new one grows.
    const double fromMiddle = std::abs(2 * progress - 1);
    switch (kind) {
        case EffectKind::Fade:
            return {.leaving = {.alpha = firstHalf ? 1.0 : 0.0},
                    .entering = {.alpha = firstHalf ? 0.0 : 1.0},
                    .darkness = 1 - fromMiddle};
        case EffectKind::CrossFade:
            // The old scene stays whole beneath the new one, so the black behind both never shows through.
            return {.entering = {.alpha = progress}};
        case EffectKind::ZoomInOut:
            return {.leaving = {.scale = firstHalf ? fromMiddle : 0},
                    .entering = {.scale = firstHalf ? 0 : fromMiddle}};
        default:
            return overlayPose(kind, progress, content);
    }
}

}  // namespace velmora
