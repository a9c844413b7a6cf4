/*
 * Turns UTF-8 bytes into characters and back. `decode` takes one character at a time off the front
 * through `firstCharacter`, and `encode` builds the bytes from the length that `encodedLength`
 * gives. That length also lets `firstCharacter` refuse sequences longer than their character
 * needs.
 */
#include "platform/utf8.h"

#include <bit>
#include <optional>

namespace velmora::utf8 {

namespace {

constexpr int TAIL_BITS = 6;
constexpr unsigned TAIL_MASK = 0x3f;
constexpr unsigned TAIL_MARK = 0x80;
constexpr char32_t LAST_CHARACTER = 0x10ffff;

std::size_t encodedLength(char32_t character) {
    if (character < 0x80) return 1;
    if (character < 0x800) return 2;
    return character < 0x10000 ? 3 : 4;
}

std::optional<char32_t> firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead's high one bits give the length. E2 82 AC has three, so the lead yields 2, and the
    // tails make that 0x82 and then 0x20ac.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > text.size()) return std::nullopt;

    char32_t character = lead & (0x7f >> length);
    for (const unsigned char tail : text.substr(1, length - 1)) {
        if ((tail & ~TAIL_MASK) != TAIL_MARK) return std::nullopt;
        character = character << TAIL_BITS | (tail & TAIL_MASK);
    }
    // C0 80 gives 0, which needs one byte and not two, so it is refused. Leads that claim five
    // bytes or more fail here too.
    if (character > LAST_CHARACTER || encodedLength(character) != length) return std::nullopt;
    return character;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto character = firstCharacter(text);
        characters += character.value_or(REPLACEMENT);
        // After a misfit just one byte is skipped, so E2 82 41 gives two replacements and then
        // `A`.
        text.remove_prefix(character ? encodedLength(*character) : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const std::size_t length = encodedLength(character);
        // The cast keeps the low byte: 0xff00 >> 3 is 0x1fe0, which leaves the mark 0xe0.
        const unsigned leadMark = length == 1 ? 0 : 0xff00 >> length;
        text += static_cast<char>(leadMark | character >> (TAIL_BITS * (length - 1)));
        for (std::size_t left = length - 1; left > 0; --left) {
            text += static_cast<char>(TAIL_MARK | (character >> (TAIL_BITS * (left - 1)) & TAIL_MASK));
        }
    }
    return text;
}

}  // namespace velmora::utf8
