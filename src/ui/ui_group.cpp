/*
 * Turns the sizes and positions of layout files into display coordinates, where y grows downwards.
 * Positions are first measured from the top left of the box, then shifted by the box's own corner,
 * which depends on the anchor.
 */
#include "ui/ui_group.h"

namespace velmora {

namespace {

double percentOf(double percent, double whole) {
    return percent * whole / 100;
}

Point fromTopLeft(TuiPosition position, Size box) {
    const auto [x, y, mode] = position;
    switch (mode) {
        case POS_BOTTOM_LEFT:
            return {x, box.height - y};
        case POS_TOP_RIGHT:
            return {box.width - x, y};
        case POS_BOTTOM_RIGHT:
            return {box.width - x, box.height - y};
        case POS_PERCENT:
            // The height is counted from the bottom: 25 by 25 percent in a box of 200 by 100 gives
            // (50, 75).
            return {percentOf(x, box.width), percentOf(100 - y, box.height)};
        case POS_TOP_LEFT:
        case POS_TOP_LEFT_ALT:
            break;
    }
    return {x, y};
}

}  // namespace

Size TuiSize::resolve(Size reference) const {
    const Size share{percentOf(size.width, reference.width), percentOf(size.height, reference.height)};
    switch (mode) {
        case SIZE_PERCENT:
            return share;
        case SIZE_PARENT_MINUS:
            // A width of 20 in a reference of 300 gives 280.
            return {reference.width - size.width, reference.height - size.height};
        case SIZE_PERCENT_WIDTH:
            return {share.width, size.height};
        case SIZE_PERCENT_HEIGHT:
            return {size.width, share.height};
        case SIZE_ABSOLUTE:
            break;
    }
    return size;
}

Rect LayoutGroup::box() const {
    // At the first anchor of (0, 1), a box of 100 by 40 starts at (0, -40), which leaves the
    // origin at its bottom left.
    return {-tui_content_width * _anchorX, -tui_content_height * _anchorY, tui_content_width,
            tui_content_height};
}

void LayoutGroup::setSize(double width, double height) {
    tui_content_width = width;
    tui_content_height = height;
    // Comes after both fields are set, since overrides read the box.
    arrange();
}

void LayoutGroup::setAnchor(double across, double down) {
    _anchorX = across;
    _anchorY = down;
}

void LayoutGroup::setPos(double left, double top) {
    // Uses the size and anchor of this moment, so set those first.
    moveTo({left - box().x, top - box().y});
}

Point LayoutGroup::getChildPos(TuiPosition position) const {
    return fromTopLeft(position, boxSize()) + Point{box().x, box().y};
}

}  // namespace velmora
