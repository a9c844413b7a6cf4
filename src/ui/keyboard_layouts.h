#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class KeyType { INPUT = 0, CONTROL, MODIFIER, SPECIAL };
enum class KeyAction { ALPHAS = 1, SYMBOLS, SHIFT, BACKSPACE, ENTER };

/// One key of the on-screen keyboard.
struct KeyboardKey {
    std::string label;
    KeyType intent = KeyType::INPUT;
    std::optional<KeyAction> action;   ///< A key with an action types nothing.
    std::optional<std::string> input;  ///< Typed in place of the label.
    double wp = 10;                    ///< Its width, in percent of the keyboard's.
    double size = 15;                  ///< Of the label's font.
    bool drawLowerCase = false;
    // The edges of its layout on which it lies.
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
};

inline constexpr int KEYBOARD_ROWS = 4;
using KeyboardLayout = std::array<std::vector<KeyboardKey>, KEYBOARD_ROWS>;

namespace keyboards {

KeyboardLayout alpha();
KeyboardLayout symbol();

}  // namespace keyboards
}  // namespace velmora
