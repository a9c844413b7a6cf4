/*
 * Implements the two kinds of label. A `Label` stacks copies of one text, the outline below and
 * the letters on top, and each change of text or width must reach every copy to keep them aligned.
 * A `BitmapLabel` has a single text and remembers its first template.
 */
#include "ui/ui_label.h"

#include <array>

#include "core/config.h"
#include "platform/display/display.h"

namespace velmora {

namespace {

/// In pixels of the device: a ring, and a shadow below it.
constexpr std::array<Point, 8> STROKE_OFFSETS{
    {{-1, 0}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 2}, {0, 2}, {1, 2}}};

}  // namespace

Label::Label(Display& display, LabelOptions options, Look look)
    : TuiText(display, TuiType::Label), data(std::move(options)) {
    // The outline is added before the letters so that they draw over it. An embossed label ignores
    // `stroke`.
    if (data.stroke && look == Look::Plain) addStroke();
    letters = addCopy(data.color);
    if (look == Look::Embossed) {
        const Color complement{1 - data.color.r, 1 - data.color.g, 1 - data.color.b};
        letters->emboss = Emboss{complement, complement};
    }
}

void Label::setColor(Color color) {
    // After `clear` the handle is empty, and the setters then do nothing to the letters.
    if (letters) letters->color = color;
}

void Label::setWidth(double width) {
    // Stored as well, so that `data` agrees with the copies.
    data.boxsize.width = width;
    const auto widen = [width](Text& copy) {
        TextStyle style = copy.style();
        style.width = width;
        copy.setStyle(style);
    };
    for (const auto& copy : outline) {
        if (copy) widen(*copy);
    }
    if (letters) widen(*letters);
}

void Label::clearStroke() {
    for (const auto& copy : outline) {
        copy.remove();
    }
    outline.clear();
}

void Label::clear() {
    clearStroke();
    letters.remove();
}

void Label::show(const std::string& text, double /*wrapWidth*/) {
    // `data.text` is left as it was, so `setTextParams` still finds its placeholders after the
    // shown text has changed.
    if (letters) letters->setText(text);
    for (const auto& copy : outline) {
        if (copy) copy->setText(text);
    }
}

Text& Label::addCopy(Color color) {
    const TextStyle style{.fontSize = data.fontsize,
                          .align = data.halign,
                          .width = data.boxsize.width,
                          .height = data.wrap ? data.boxsize.height : 0};
    Text& copy = add<Text>(data.text.empty() ? " " : data.text, style);
    copy.color = color;
    return copy;
}

void Label::addStroke() {
    // Less than a pixel of the composed frame would round to no outline at all.
    const double thickness = std::max(config::screenScale(display.screen.pixels), 1.0 / PIXELS_PER_UNIT);
    for (const Point offset : STROKE_OFFSETS) {
        Text& copy = addCopy(BLACK);
        // At a thickness of 0.5 the offset {1, 2} puts the copy at (0.5, 1).
        copy.moveTo(offset * thickness);
        outline.emplace_back(copy);
    }
}

BitmapLabel::BitmapLabel(Display& display, std::shared_ptr<const BitmapFont> font, std::string text)
    : TuiText(display, TuiType::LabelBMF), bmfText(add<BitmapText>(std::move(font), std::move(text))) {}

std::string BitmapLabel::textTemplate() {
    // The first call keeps the text shown at that time. Later calls reuse it, because the label by
    // then shows filled-in text without placeholders; a `setText` after the first call does not
    // change the template.
    if (!_orgText) _orgText = getText();
    return *_orgText;
}

}  // namespace velmora
