/*
 * Makes a scroll view that comes to rest on whole pages. The end of a touch, a wheel step and a
 * call for a page all lead to `slideTo`, whose callback works out the page numbers and reports
 * them. Pages count from 1, while the content moves to negative positions as the pages advance.
 */
#include "ui/ui_slide.h"

#include "core/number.h"

namespace velmora {

namespace {

constexpr Millis SNAP_TIME = 400ms;
/// Keeps a rounding error from putting a page's own position on the next page.
constexpr double TOLERANCE = 1e-9;
constexpr Stroke BOUNDARY{1, Color{1, 0, 0}};
constexpr double BOUNDARY_GAP = 5;

ScrollOptions withoutFriction(ScrollOptions options) {
    options.friction = 0;
    return options;
}

double pageSide(std::optional<double> given, double viewSide) {
    // At least 1, because `pageAt` and `snap` divide by it.
    return std::max(1.0, given.value_or(viewSide));
}

int pageCount(std::optional<double> scrollSide, double viewSide) {
    // Counted in sides of the view, even when a page has a side of its own: a scroll width of 960
    // in a view of 320 gives 3.
    return std::max(1, toInt(scrollSide.value_or(viewSide) / viewSide));
}

int pageAt(double position, double side) {
    // With pages of 320, position 0 is page 1 and position -640 is page 3.
    return 1 - toInt(std::floor(position / side + TOLERANCE));
}

/// A wheel that asks the content to move back turns one page on.
int pagesTurnedBy(double distance) {
    if (distance == 0) return 0;
    return distance < 0 ? 1 : -1;
}

}  // namespace

SlideView::SlideView(Display& display, const SlideOptions& options)
    : ScrollView(display, withoutFriction(options.scroll)),
      paginationWidth(pageSide(options.paginationWidth, viewSize().width)),
      paginationHeight(pageSide(options.paginationHeight, viewSize().height)),
      xPageCount(pageCount(options.scrollWidth, viewSize().width)),
      yPageCount(pageCount(options.scrollHeight, viewSize().height)),
      onUIEvent(options.onUIEvent) {
    setScrollWidth(options.scrollWidth.value_or(viewSize().width));
    setScrollHeight(options.scrollHeight.value_or(viewSize().height));
    onScrollTouch = [this, listener = options.listener](const TouchEvent& event) {
        // The snap starts before the caller's listener hears of the touch.
        if (event.isOver()) snap();
        if (listener) listener(event);
    };
    if (options.debug) drawBoundaries();
}

void SlideView::scrollToPage(int pageX, int pageY, Millis time) {
    // Pages out of range go to the nearest one that exists. Page 3 of width 320 lies at -640.
    slideTo({(1 - std::clamp(pageX, 1, xPageCount)) * paginationWidth,
             (1 - std::clamp(pageY, 1, yPageCount)) * paginationHeight},
            time);
}

bool SlideView::canScrollPageDelta(int dx, int dy) const {
    const int pageX = xPageNum + dx;
    const int pageY = yPageNum + dy;
    // Nothing is clamped here, so a step past either end gives false.
    return pageX >= 1 && pageX <= xPageCount && pageY >= 1 && pageY <= yPageCount;
}

void SlideView::updatePageContent() {
    if (onUIEvent) onUIEvent({.target = this, .x = xPageNum, .y = yPageNum});
}

bool SlideView::handleWheel(Point distance) {
    if (!ScrollView::handleWheel(distance)) return false;
    // Whole pages, in place of the plain scroll that would stop between two.
    const Point way = yPageCount > 1 ? distance : Point{distance.x + distance.y, 0};
    scrollPageDelta(pagesTurnedBy(way.x), pagesTurnedBy(way.y), SNAP_TIME);
    return true;
}

void SlideView::snap() {
    const Point position = contentPosition();
    // Rounds to the nearest page: with pages of 320, -460 goes to -320 and -500 to -640.
    const Point nearest{std::floor(position.x / paginationWidth + 0.5) * paginationWidth,
                        std::floor(position.y / paginationHeight + 0.5) * paginationHeight};
    // Content already in place starts no slide, so no page is reported.
    if (nearest != position) slideTo(nearest, SNAP_TIME);
}

void SlideView::slideTo(Point position, Millis time) {
    scrollTo(position, time, [this] {
        // Read from where the content is, not from the target asked for. Until this callback runs,
        // the page numbers stay those of the page before.
        xPageNum = pageAt(contentPosition().x, paginationWidth);
        yPageNum = pageAt(contentPosition().y, paginationHeight);
        updatePageContent();
    });
}

void SlideView::drawBoundaries() {
    const Size whole = scrollSize();
    // Pages of 320 in a width of 960 get lines at 1, 321 and 641; the next, at 961, would lie
    // outside. The lines belong to the content and scroll with it.
    for (int page = 0; 1 + page * paginationWidth <= whole.width; ++page) {
        const double edge = 1 + page * paginationWidth;
        content().add<Line>(std::vector<Point>{{edge, 0}, {edge, whole.height - BOUNDARY_GAP}}, BOUNDARY);
    }
}

}  // namespace velmora
