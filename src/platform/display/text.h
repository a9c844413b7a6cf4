#pragma once

#include "platform/display/display_object.h"
#include "platform/display/fonts.h"
#include "platform/display/text_layout.h"

namespace velmora {

/// How a text is set. There is one typeface.
struct TextStyle {
    double fontSize = 20;
    TextAlign align = TextAlign::Left;
    double width = 0;  ///< Above 0: the width of the box, at which lines wrap.
    double height =
        0;  ///< Above 0: the height of the box; lines start at its top, and those below it are cut.
};

/// The two copies under an embossed text.
struct Emboss {
    Color highlight = WHITE;
    Color shadow = BLACK;
};

/// A block of text.
class Text : public DisplayObject {
public:
    Text(Display& display, std::string text, TextStyle style = {});

    Color color = WHITE;
    std::optional<Emboss> emboss;

    const std::string& text() const { return content; }
    void setText(std::string text);
    const TextStyle& style() const { return setting; }
    void setStyle(TextStyle style);

    int lineCount() const { return static_cast<int>(layout.lines.size()); }
    /// The size that the lines need, whatever the box.
    Size textSize() const;
    /// Just after the last character, at the top of its line.
    Point endOfText() const;

    std::optional<Rect> localBounds() const override { return box(); }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    /// A glyph and its place, from the box's top-left corner.
    struct Placed {
        const Glyph* glyph;
        Rect box;
    };

    Rect box() const;
    double lineHeight() const { return setting.fontSize * Fonts::LINE_HEIGHT; }
    int shownLineCount() const;
    void breakLines();
    void placeGlyphs() const;
    void drawCopy(Canvas& canvas, const Paint& paint, Point offset, Color ink) const;

    std::string content;
    TextStyle setting;
    TextLayout layout;
    // Made on the first draw after a change, so that a run without pictures never rasterises.
    mutable std::optional<std::vector<Placed>> placed;
};

}  // namespace velmora
