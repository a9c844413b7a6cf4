#pragma once

#include "platform/geometry.h"

namespace velmora {

/// Images are baked, and frames composed, at this many pixels to the content unit.
inline constexpr int PIXELS_PER_UNIT = 2;

inline int toPixels(double units) {
    return static_cast<int>(std::lround(units * PIXELS_PER_UNIT));
}

/// The device's screen and the content area that is letterboxed into it.
struct ScreenSetup {
    Size pixels{640, 960};
    Size content{384, 576};

    Rect contentRect() const { return {0, 0, content.width, content.height}; }
    Point centre() const { return contentRect().centre(); }
    /// Content units to one pixel of the device.
    double unitsPerPixel() const {
        return std::max(content.width / pixels.width, content.height / pixels.height);
    }
    /// The whole screen, letterbox bars included, in content units.
    Rect visibleRect() const {
        return Rect::around(centre(), {pixels.width * unitsPerPixel(), pixels.height * unitsPerPixel()});
    }
};

}  // namespace velmora
