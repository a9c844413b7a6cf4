/*
 * Builds the letter and symbol layouts as plain data, four rows each, with one shared maker for
 * the bottom row. Key widths are percentages, and no row adds up to more than 100. Both layouts go
 * through withEdges last, once their keys are all in place.
 */
#include "ui/keyboard_layouts.h"

namespace velmora::keyboards {

namespace {

using Row = std::vector<KeyboardKey>;

constexpr double WORD_SIZE = 12;

// Makes one key per byte, so only single-byte characters fit here; the arrow keys are built on
// their own.
Row typingKeys(std::string_view characters, double wp = KeyboardKey().wp) {
    Row row;
    for (const char character : characters) {
        row.push_back({.label = std::string(1, character), .wp = wp});
    }
    return row;
}

KeyboardKey backspace(double wp) {
    return {.label = "←", .intent = KeyType::SPECIAL, .action = KeyAction::BACKSPACE, .wp = wp};
}

Row bottomRow(std::string switchLabel, KeyAction switchAction) {
    return {{.label = std::move(switchLabel),
             .intent = KeyType::CONTROL,
             .action = switchAction,
             .wp = 24,
             .size = WORD_SIZE,
             .drawLowerCase = switchAction == KeyAction::SYMBOLS},
            {.label = "space", .input = " ", .wp = 52, .size = WORD_SIZE, .drawLowerCase = true},
            {.label = "enter",
             .intent = KeyType::SPECIAL,
             .action = KeyAction::ENTER,
             .input = "\n",
             .wp = 24,
             .size = WORD_SIZE,
             .drawLowerCase = true}};
}

KeyboardLayout withEdges(KeyboardLayout layout) {
    // Edges are found by comparing addresses, so both loops must go by reference: a copied key
    // would match neither end.
    for (Row& row : layout) {
        for (KeyboardKey& key : row) {
            key.top = &row == &layout.front();
            key.bottom = &row == &layout.back();
            key.left = &key == &row.front();
            key.right = &key == &row.back();
        }
    }
    return layout;
}

}  // namespace

KeyboardLayout alpha() {
    Row third = typingKeys("zxcvbnm");
    // Shift and backspace fill the row beside seven letters of the default width: 15 + 70 + 15 =
    // 100.
    third.insert(third.begin(),
                 {.label = "↑", .intent = KeyType::MODIFIER, .action = KeyAction::SHIFT, .wp = 15});
    third.push_back(backspace(15));
    return withEdges(
        {typingKeys("qwertyuiop"), typingKeys("asdfghjkl"), third, bottomRow(".?123", KeyAction::SYMBOLS)});
}

KeyboardLayout symbol() {
    // Six keys of 14 and a backspace of 16 make 100.
    Row third = typingKeys("#.,?!'", 14);
    third.push_back(backspace(16));
    return withEdges(
        {typingKeys("1234567890"), typingKeys("-/:;()$&@\""), third, bottomRow("ABC", KeyAction::ALPHAS)});
}

}  // namespace velmora::keyboards
