#pragma once

#include "platform/clock.h"
#include "platform/geometry.h"

namespace velmora {

class DisplayObject;

enum class EffectKind { None, Fade, CrossFade, SlideUp, SlideDown, SlideRight, ZoomInOut };

/// How a scene or an overlay comes and goes; `time` is that of the whole change.
struct SceneEffect {
    EffectKind kind = EffectKind::None;
    Millis time{};
};

constexpr SceneEffect fade(Millis time) {
    return {EffectKind::Fade, time};
}
constexpr SceneEffect crossFade(Millis time) {
    return {EffectKind::CrossFade, time};
}
constexpr SceneEffect slideUp(Millis time) {
    return {EffectKind::SlideUp, time};
}
constexpr SceneEffect slideDown(Millis time) {
    return {EffectKind::SlideDown, time};
}
constexpr SceneEffect slideRight(Millis time) {
    return {EffectKind::SlideRight, time};
}
constexpr SceneEffect zoomInOut(Millis time) {
    return {EffectKind::ZoomInOut, time};
}

/// Where one side of a transition stands.
struct ViewPose {
    Point offset;
    double scale = 1;  ///< About the middle of the content area.
    double alpha = 1;

    void applyTo(DisplayObject& view, Size content) const;
};

/// One moment of a transition.
struct EffectPose {
    ViewPose leaving;
    ViewPose entering;
    double darkness = 0;  ///< Opacity of the black over both.
};

/// One scene giving way to another.
EffectPose scenePose(EffectKind kind, double progress, Size content);
/// An overlay coming or going alone, which has the whole time to itself.
EffectPose overlayPose(EffectKind kind, double progress, Size content);

}  // namespace velmora
