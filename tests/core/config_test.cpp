/*
 * Checks the content area and scale computed from a screen's pixel size.
 */
#include "core/config.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Config, TheContentAreaFollowsTheScreensShape) {
    // Content is mostly pixels times scale times 1.2: 480 by 800 at 320/480 gives 384 by 640. The
    // 1125 by 2436 row differs, its height being 768 instead of about 831.
    const std::tuple<Size, Size, double> cases[] = {
        {{320, 480}, {384, 576}, 1},
        {{480, 800}, {384, 640}, 320.0 / 480},
        {{768, 1024}, {499.2, 665.6}, 416.0 / 768},
        {{1125, 2436}, {384, 768}, 320.0 / 1125},
        {{450, 975}, {384, 832}, 320.0 / 450},
        {{960, 640}, {864, 576}, 0.75},
        {{500, 500}, {681.6, 681.6}, 568.0 / 500},
    };
    for (const auto& [pixels, content, scale] : cases) {
        EXPECT_NEAR(config::screenFor(pixels).content.width, content.width, 1e-9) << pixels.width;
        EXPECT_NEAR(config::screenFor(pixels).content.height, content.height, 1e-9) << pixels.width;
        EXPECT_DOUBLE_EQ(config::screenScale(pixels), scale);
    }
}

}  // namespace
}  // namespace velmora
