/*
 * Turns UTF-8 text into measured lines. The text is cut at line feeds, and addParagraph then takes
 * one line after another off the front of each paragraph until the rest fits. Widths come from the
 * caller's `advance`, so the code knows nothing of fonts.
 */
#include "platform/display/text_layout.h"

#include <algorithm>

#include "platform/utf8.h"

namespace velmora {

namespace {

constexpr char32_t FIRST_CJK = 0x2e80;
constexpr std::u32string_view NEVER_FIRST = U"，。、！？；：）》」』】”’…～,.!?;:)%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘($";

using Advance = std::function<double(char32_t)>;

bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    // Comes before the punctuation rules, so a line may start with a closing mark that follows a
    // space.
    if (before == U' ') return true;
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos)
        return false;
    return before >= FIRST_CJK || after >= FIRST_CJK;
}

/// How many of the paragraph's characters go on its first line; never none.
std::size_t firstLineLength(std::u32string_view paragraph, double wrapWidth, const Advance& advance) {
    double width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (i > 0 && mayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += advance(paragraph[i]);
        // A space may hang over the edge. With characters 10 wide and a wrapWidth of 50, "aaa bbb"
        // overflows at its sixth character and goes back to the break at 4, while "aaaaaaa" has no
        // break and is cut at 5. The test for i makes sure that a line takes something, or
        // addParagraph would never end.
        if (i > 0 && width > wrapWidth && paragraph[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

TextLine measured(std::u32string_view characters, const Advance& advance) {
    TextLine line{std::u32string(characters)};
    for (const char32_t character : characters) {
        line.width += advance(character);
    }
    return line;
}

void addParagraph(TextLayout& layout, std::u32string_view paragraph, double wrapWidth,
                  const Advance& advance) {
    while (wrapWidth > 0) {
        const std::size_t length = firstLineLength(paragraph, wrapWidth, advance);
        if (length == paragraph.size()) break;
        const std::u32string_view line = paragraph.substr(0, length);
        // Spaces at a wrap would push centred and right-aligned lines aside. For a line of nothing
        // but spaces, npos + 1 wraps to 0 and leaves it empty.
        layout.lines.push_back(measured(line.substr(0, line.find_last_not_of(U' ') + 1), advance));
        paragraph.remove_prefix(length);
    }
    // The last line keeps its trailing spaces, and an empty paragraph still gives a line.
    layout.lines.push_back(measured(paragraph, advance));
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, double wrapWidth, const Advance& advance) {
    std::u32string characters = utf8::decode(text);
    std::erase(characters, U'\r');
    std::ranges::replace(characters, U'\t', U' ');

    TextLayout layout;
    std::u32string_view rest = characters;
    while (true) {
        const std::size_t end = rest.find(U'\n');
        addParagraph(layout, rest.substr(0, end), wrapWidth, advance);
        // A text that ends in a line feed has already had its empty last line added by now.
        if (end == rest.npos) return layout;
        rest.remove_prefix(end + 1);
    }
}

double TextLayout::widestLine() const {
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &TextLine::width)->width;
}

double indentOf(const TextLine& line, double blockWidth, TextAlign align) {
    // In a block of 100, a line of 60 starts at 20 when centred and at 40 when right-aligned; a
    // line wider than the block starts left of it.
    const double spare = blockWidth - line.width;
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Center ? spare / 2 : spare;
}

}  // namespace velmora
