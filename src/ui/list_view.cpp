#include "ui/list_view.h"

#include <numeric>

#include "core/core.h"

namespace velmora {

namespace {

/// A row of which this much shows above the arrow is left to show; one that shows less is left out.
constexpr double MOSTLY_SHOWN = 0.85;

/// A touch that moves further than this along the list scrolls it.
constexpr double DRAG_THRESHOLD = 15;
/// How much may lie beyond a horizontal list without the arrow showing.
constexpr double HORIZONTAL_SLACK = 80;
constexpr double ARROW_BOB = 5;
constexpr double POINTING_RIGHT = -90;
constexpr Millis JUMP_TIME = 10ms;
constexpr Millis SCROLL_TIME = 300ms;

}  // namespace

ListView::ListView(Display& display, TuiManager& mgr_tui, ListStyle style, ScrollOptions scrolling,
                   const std::string& arrowfile)
    : Group(display), style(style), mgr_tui(mgr_tui), viewSize(scrolling.size) {
    scrolling.vertical = isVertical();
    scrolling.horizontal = !isVertical();
    scrollView = add<ScrollView>(scrolling);
    scrollView->onScrollTouch = [this](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::Moved) resetArrow();
    };
    scrollView->onLimitReached = [this](ScrollDirection) { resetArrow(); };
    scrollView->onStopped = [this] { resetArrow(); };
    arrowBand = add<RectShape>(Rect{}, CLEAR);
    arrowBand->isVisible = false;
    arrowBand->onTouch = [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began && scrollView) scrollView->takeFocus(touch);
        return true;
    };
    updateExtent();
    if (!arrowfile.empty()) addArrow(arrowfile);
}

TuiObject& ListView::loadRow(const std::string& file, int index, std::optional<Size> parentSize) {
    TuiObject& row = newRow();
    const auto forward = [this, index](const TuiEvent& event) { return onTUIEvent(index, event); };
    TuiObject& root = mgr_tui.load(row, file, forward, parentSize.value_or(viewSize), TuiCache::Bypass);
    const Size size = root.boxSize();
    root.placeAt(Point{} - root.box().centre());
    row.filename = root.filename;
    row.setSize(size.width, size.height);
    row.setAnchor(0.5, 0.5);
    row.fixedWidth = size.width;
    row.fixedHeight = size.height;
    return row;
}

bool ListView::onTUIEvent(int index, const TuiEvent& event) {
    if (std::abs(along(event.travel())) <= DRAG_THRESHOLD) {
        if (event.ended()) itemTouched(index, event);
    } else if (event.phase == TuiPhase::Moved && scrollView) {
        scrollView->takeFocus(
            {TouchPhase::Moved, event.point.x, event.point.y, event.start.x, event.start.y});
    }
    return true;
}

void ListView::setLocked(bool lock) {
    if (scrollView) scrollView->setLocked(lock);
}

void ListView::scrollToHead() {
    scrollAlong(0, JUMP_TIME);
}

void ListView::scrollToTail() {
    if (extent() > viewLength()) scrollAlong(viewLength() - extent(), SCROLL_TIME);
}

void ListView::scrollTo(int index) {
    const double margin = isVertical() ? 0 : (viewLength() - offsetOf(2)) / 2;
    scrollAlong(margin - offsetOf(index), SCROLL_TIME);
}

bool ListView::resetArrow() {
    if (!arrowSprite || !scrollView) return false;
    // A column shows it until its window reaches the last row; a row of items overlooks what lies less than
    // the slack beyond the list's edge, however far the window ends before it.
    const double end = isVertical() ? viewLength() - extent() : listLength() - extent() + HORIZONTAL_SLACK;
    arrowSprite->isVisible = extent() >= viewLength() && along(scrollView->contentPosition()) > end;
    return arrowSprite->isVisible;
}

void ListView::insertRow(int index, TuiObject& row) {
    const double size = isVertical() ? row.fixedHeight.value_or(row.drawnHeight())
                                     : row.fixedWidth.value_or(row.drawnWidth());
    const double middle = offsetOf(index) + size / 2;
    const double width = viewSize.width > 0 ? viewSize.width : row.tui_content_width;
    const double height = viewSize.height > 0 ? viewSize.height : row.tui_content_height;
    shiftRows(index, size);
    layerItems.emplace(layerItems.begin() + index - 1, row);
    rowSizes.insert(rowSizes.begin() + index - 1, size);
    if (scrollView) scrollView->content().insert(row);
    row.placeAt(isVertical() ? Point{width / 2, middle} : Point{middle, height / 2});
    updateExtent();
}

void ListView::takeRow(int index) {
    shiftRows(index + 1, -rowSizes[index - 1]);
    layerItems.erase(layerItems.begin() + index - 1);
    rowSizes.erase(rowSizes.begin() + index - 1);
    updateExtent();
}

double ListView::offsetOf(int index) const {
    return std::accumulate(rowSizes.begin(), rowSizes.begin() + std::clamp(index, 1, count() + 1) - 1, 0.0);
}

void ListView::shiftRows(int first, double distance) {
    for (const auto& row : std::span(layerItems).subspan(first - 1)) {
        if (row) row->placeAt(row->position() + onAxis(distance));
    }
}

void ListView::updateExtent() {
    if (!scrollView) return;
    fitWindow();
    if (isVertical()) {
        scrollView->setScrollHeight(extent());
    } else {
        scrollView->setScrollWidth(extent());
    }
}

double ListView::arrowReach() const {
    // The picture points along the list, so its own height lies along the list's axis either way.
    return arrowSprite ? arrowSprite->height() + ARROW_BOB : 0;
}

double ListView::windowAtRest(double room) const {
    double whole = 0;
    for (const double size : rowSizes) {
        if (whole + size <= room) {
            whole += size;
        } else if (room - whole >= MOSTLY_SHOWN * size || whole == 0) {
            // What is cut of a row that nearly fits is its margin.
            return room;
        } else {
            return whole;
        }
    }
    return room;
}

void ListView::fitWindow() {
    // At rest a column of rows shows no row cut through its middle above the arrow.
    const double room = listLength() - arrowReach();
    const double window = isVertical() ? windowAtRest(room) : room;
    const double wanted = extent() > listLength() ? listLength() - window : 0;
    if (wanted == keptFree) return;
    keptFree = wanted;
    scrollView->setViewSize(isVertical() ? Size{viewSize.width, viewLength()}
                                         : Size{viewLength(), viewSize.height});
    // The window keeps its top or left edge on the list's, and the band lies beyond it.
    scrollView->moveTo(onAxis(-keptFree / 2));
    if (!arrowBand) return;
    arrowBand->isVisible = keptFree > 0;
    arrowBand->size = isVertical() ? Size{viewSize.width, keptFree} : Size{keptFree, viewSize.height};
    arrowBand->moveTo(onAxis((listLength() - keptFree) / 2));
}

void ListView::scrollAlong(double position, Millis time) {
    if (scrollView) scrollView->scrollTo(onAxis(position), time);
}

void ListView::addArrow(const std::string& file) {
    arrowSprite = mgr_tui.core.mgr_res.newImage(*this, file);
    if (!arrowSprite) return;
    const Point edge = onAxis(listLength() / 2);
    const Point inside = edge - onAxis(ARROW_BOB);
    arrowSprite->isVisible = false;
    // The tip rests on the list's edge and the picture lies inside it, so that a list reaching the screen's
    // edge shows all of its arrow. Turning the picture keeps its tip where it was.
    arrowSprite->setAnchorPoint(0.5, 1);
    arrowSprite->moveTo(edge);
    if (!isVertical()) arrowSprite->rotation = POINTING_RIGHT;
    transitionSP::to(
        *arrowSprite,
        {{.time = 300ms, .x = edge.x, .y = edge.y}, {.time = 100ms, .x = inside.x, .y = inside.y}}, {}, true);
}

}  // namespace velmora
