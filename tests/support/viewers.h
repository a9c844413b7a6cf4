#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "platform/geometry.h"

namespace velmora {

/// A language and a shape of screen.
struct Viewer {
    const char* name;
    const char* locale;
    Size pixels;
};

inline void PrintTo(const Viewer& viewer, std::ostream* out) {
    *out << viewer.name;
}

/// Each language on one of the four shapes of screen, so that all of both are seen.
inline auto everyViewer() {
    return testing::Values(
        Viewer{"EnglishShort", "en", {640, 960}}, Viewer{"SimplifiedUsual", "zh-CN", {720, 1280}},
        Viewer{"TraditionalTall", "zh-TW", {1125, 2436}}, Viewer{"EnglishTablet", "en", {768, 1024}});
}

/// The three languages, each on each of the four shapes.
inline auto everyLanguageOnEveryShape() {
    constexpr Size SHORT{640, 960};
    constexpr Size USUAL{720, 1280};
    constexpr Size TALL{1125, 2436};
    constexpr Size TABLET{768, 1024};
    return testing::Values(
        Viewer{"EnglishShort", "en", SHORT}, Viewer{"EnglishUsual", "en", USUAL},
        Viewer{"EnglishTall", "en", TALL}, Viewer{"EnglishTablet", "en", TABLET},
        Viewer{"SimplifiedShort", "zh-CN", SHORT}, Viewer{"SimplifiedUsual", "zh-CN", USUAL},
        Viewer{"SimplifiedTall", "zh-CN", TALL}, Viewer{"SimplifiedTablet", "zh-CN", TABLET},
        Viewer{"TraditionalShort", "zh-TW", SHORT}, Viewer{"TraditionalUsual", "zh-TW", USUAL},
        Viewer{"TraditionalTall", "zh-TW", TALL}, Viewer{"TraditionalTablet", "zh-TW", TABLET});
}

}  // namespace velmora
