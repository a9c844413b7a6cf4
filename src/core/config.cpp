/*
 * Turns a screen's pixel size into a scale and a content area. The shape, as height over width in
 * whole hundredths, picks the side that is fixed, and the other side follows from the scale. A
 * screen of 640 by 960 gives 150, so a scale of 320 / 640 = 0.5, a base of 320 by 480 and an
 * enlarged area of 384 by 576.
 */
#include "core/config.h"

#include <array>

namespace velmora::config {

namespace {

constexpr double ENLARGEMENT = 1.2;

constexpr std::array<Size, 3> NOTCHED_PHONES{{{1242, 2688}, {1125, 2436}, {828, 1792}}};
constexpr Size NOTCHED_CONTENT{320, 640};

/// The side that is fixed for a screen of this shape: the width in portrait, otherwise the height.
double fixedSide(long hundredths) {
    switch (hundredths) {
        case 133:
            return 416;
        case 75:
            return 556;
        case 67:
            return 480;
        default:
            return hundredths > 100 ? 320 : 568;
    }
}

}  // namespace

double screenScale(Size pixels) {
    // Rounding lets a ratio that is not exact reach its case in `fixedSide`: 1024 / 768 = 1.333
    // becomes 133.
    const long hundredths = std::lround(pixels.height * 100 / pixels.width);
    return fixedSide(hundredths) / (hundredths > 100 ? pixels.width : pixels.height);
}

ScreenSetup screenFor(Size pixels) {
    const double scale = screenScale(pixels);
    const bool isNotched = std::ranges::find(NOTCHED_PHONES, pixels) != NOTCHED_PHONES.end();
    const Size base = isNotched ? NOTCHED_CONTENT : Size{pixels.width * scale, pixels.height * scale};
    return {pixels, {base.width * ENLARGEMENT, base.height * ENLARGEMENT}};
}

}  // namespace velmora::config
