/*
 * Lays a text out in a box, with eight shifted copies beneath it when it has a shadow. The
 * constructor adds the shadows first and the text last, and getText and setTextColor rely on that
 * order by using the last copy. setText changes every copy and then aligns them again, because
 * their centres depend on the new widths. Without bounds there are no copies, and the methods have
 * nothing to work on.
 */
#include "core/core.h"
#include "ui/ui_text.h"

namespace velmora::ui_text {

namespace {

constexpr Point SHADOW_SHIFTS[] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};

// A text is placed by its centre. In a box from 10 to 110, a text 40 wide gets 30 for Left and
// Multiline, 60 for Center and 90 for Right.
double centreOf(double textWidth, const Rect& bounds, Align align) {
    if (align == Align::Center) return bounds.centre().x;
    return align == Align::Right ? bounds.right() - textWidth / 2 : bounds.x + textWidth / 2;
}

std::vector<Point> outlineOf(const Rect& box) {
    // The first corner comes again at the end, to close the line.
    return {{box.x, box.y},
            {box.right(), box.y},
            {box.right(), box.bottom()},
            {box.x, box.bottom()},
            {box.x, box.y}};
}

}  // namespace

Label::Label(Display& display, const LabelOptions& options, bool showBounds)
    : Widget(display), align(options.align) {
    if (!options.bounds) return;
    if (showBounds) add<Line>(outlineOf(*options.bounds));
    if (options.shadow) {
        for (const Point shift : SHADOW_SHIFTS) {
            addCopy(options, shift, options.shadowColor);
        }
    }
    addCopy(options, {}, options.textColor);
    updateAlign();
}

void Label::addCopy(const LabelOptions& options, Point shift, Color color) {
    // Each copy keeps its own shifted box, so aligning it later does not lose the shift.
    const Rect bounds = Transform::place(shift)(*options.bounds);
    // Only a multiline text is given a box to wrap in.
    const Size box = align == Align::Multiline ? bounds.size() : Size{};
    auto& text = add<Text>(options.text.empty() ? " " : options.text,
                           TextStyle{.fontSize = options.size, .width = box.width, .height = box.height});
    text.color = color;
    text.y = bounds.y + text.height() / 2;
    copies.push_back({&text, bounds});
}

void Label::setText(const std::string& text) {
    for (const Copy& copy : copies) {
        copy.text->setText(text);
    }
    updateAlign();
}

std::string Label::getText() const {
    return copies.empty() ? "" : copies.back().text->text();
}

void Label::updateAlign() {
    for (const Copy& copy : copies) {
        copy.text->x = centreOf(copy.text->width(), copy.bounds, align);
    }
}

void Label::setTextColor(double r, double g, double b, double a) {
    if (!copies.empty()) copies.back().text->color = Color::bytes(r, g, b, a);
}

Label& newLabel(Core& core, Group& parent, const LabelOptions& options) {
    return parent.add<Label>(options, core.cfg.debuglabel);
}

}  // namespace velmora::ui_text
