#pragma once

#include <cstdint>

namespace velmora {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    /// From components of 0 to 255.
    static constexpr Color bytes(double r, double g, double b, double a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return bytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff);
    }

    bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

/// How bright a colour looks.
constexpr double luminance(const Color& color) {
    return 0.299 * color.r + 0.587 * color.g + 0.114 * color.b;
}

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

}  // namespace velmora
