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

}  // namespace velmora
