#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum class TextAlign { Left, Center, Right };

/// One line of a broken text.
struct TextLine {
    std::u32string characters;
    double width = 0;
};

/// A text broken into lines.
struct TextLayout {
    std::vector<TextLine> lines;

    /// Breaks at line feeds and, with a `wrapWidth` above 0, after spaces and between Chinese characters.
    /// A word wider than the whole line is broken anywhere.
    static TextLayout of(std::string_view text, double wrapWidth,
                         const std::function<double(char32_t)>& advance);

    double widestLine() const;
};

/// How far from the left edge of a block a line starts.
double indentOf(const TextLine& line, double blockWidth, TextAlign align);

}  // namespace velmora
