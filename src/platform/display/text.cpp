/*
 * Sets a block of text in two stages. A change of text or style breaks the lines at once, so sizes
 * are known without drawing; the glyphs are placed only when the next draw finds none placed.
 * Colour and emboss play no part in either stage and can change freely between draws.
 */
#include "platform/display/text.h"

#include "platform/display/display.h"

namespace velmora {

namespace {

constexpr Point HIGHLIGHT_OFFSET{0.5, 0.5};
constexpr Point SHADOW_OFFSET{-0.5, -0.5};
/// A line still shows when the box lacks only the blank space below its letters.
constexpr double LINE_OVERHANG = 0.2;

// Rounds to whole pixels to keep glyphs sharp: at 2 pixels to a unit, 3.3 becomes 3.5.
double onPixel(double units) {
    return std::round(units * PIXELS_PER_UNIT) / PIXELS_PER_UNIT;
}

}  // namespace

Text::Text(Display& display, std::string text, TextStyle style)
    : DisplayObject(display), content(std::move(text)), setting(style) {
    breakLines();
}

void Text::setText(std::string text) {
    if (text == content) return;
    content = std::move(text);
    breakLines();
}

void Text::setStyle(TextStyle style) {
    setting = style;
    breakLines();
}

Size Text::textSize() const {
    return {layout.widestLine(), lineCount() * lineHeight()};
}

// Goes by all lines, not just the shown ones, so it can lie below the box. There is a last line
// even for an empty text, as TextLayout::of gives at least one.
Point Text::endOfText() const {
    const TextLine& last = layout.lines.back();
    return {box().x + indentOf(last, box().width, setting.align) + last.width,
            box().y + (lineCount() - 1) * lineHeight()};
}

Rect Text::box() const {
    const Size needed = textSize();
    return anchored({setting.width > 0 ? setting.width : needed.width,
                     setting.height > 0 ? setting.height : needed.height});
}

int Text::shownLineCount() const {
    if (setting.height <= 0 || lineHeight() <= 0) return lineCount();
    return static_cast<int>(
        std::clamp(setting.height / lineHeight() + LINE_OVERHANG, 1.0, 1.0 * lineCount()));
}

void Text::breakLines() {
    layout = TextLayout::of(content, setting.width, [this](char32_t character) {
        return display.fonts.advance(character, setting.fontSize);
    });
    // The placed glyphs belong to the old lines and setting; without this, draw would go on
    // showing them.
    placed.reset();
}

void Text::placeGlyphs() const {
    placed.emplace();
    for (int row = 0; row < shownLineCount(); ++row) {
        const TextLine& line = layout.lines[row];
        const double baseline = onPixel(row * lineHeight() + setting.fontSize * Fonts::ASCENT);
        double pen = indentOf(line, box().width, setting.align);
        for (const char32_t character : line.characters) {
            const Glyph& glyph = display.fonts.glyph(character, setting.fontSize);
            const Size size = glyph.picture.area.size();
            if (glyph.picture) {
                // Keeps a pointer to the glyph, which must therefore stay where it is for as long
                // as `placed` holds it.
                placed->push_back(
                    {&glyph,
                     {onPixel(pen) + glyph.offset.x, baseline + glyph.offset.y, size.width, size.height}});
            }
            // The pen itself is not rounded, so rounding errors don't add up along the line.
            pen += display.fonts.advance(character, setting.fontSize);
        }
    }
}

void Text::draw(Canvas& canvas, const Paint& paint) const {
    if (!placed) placeGlyphs();
    if (emboss) {
        drawCopy(canvas, paint, SHADOW_OFFSET, emboss->shadow);
        drawCopy(canvas, paint, HIGHLIGHT_OFFSET, emboss->highlight);
    }
    drawCopy(canvas, paint, {}, color);
}

void Text::drawCopy(Canvas& canvas, const Paint& paint, Point offset, Color ink) const {
    const Rect frame = box();
    const Paint copy = paint.within(Transform::place(Point{frame.x, frame.y} + offset), ink);
    for (const Placed& each : *placed) {
        canvas.drawPicture(each.glyph->picture, each.box, copy);
    }
}

}  // namespace velmora
