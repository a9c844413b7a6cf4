#pragma once

#include "platform/widgets/scroll_view.h"

namespace velmora {

class SlideView;

/// A slide view has come to rest on a page.
struct PageEvent {
    SlideView* target = nullptr;
    std::string name = "page";
    std::string phase = "changed";
    int x = 1;
    int y = 1;
};

/// How a slide view is made. A side that is not given is that of the view.
struct SlideOptions {
    ScrollOptions scroll;  ///< Its friction is ignored.
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;
    std::optional<double> paginationWidth;
    std::optional<double> paginationHeight;
    std::function<void(const TouchEvent&)> listener;  ///< Hears each touch after the view has dealt with it.
    std::function<void(const PageEvent&)> onUIEvent;
    bool debug = false;  ///< Draws the page boundaries.
};

/// A scroll view that snaps to whole pages, which count from 1.
class SlideView : public ScrollView {
public:
    SlideView(Display& display, const SlideOptions& options);

    const double paginationWidth;
    const double paginationHeight;
    const int xPageCount;
    const int yPageCount;
    int xPageNum = 1;
    int yPageNum = 1;
    std::function<void(const PageEvent&)> onUIEvent;

    /// A page beyond either end counts as that end.
    void scrollToPage(int pageX, int pageY, Millis time);
    bool canScrollPageDelta(int dx, int dy) const;
    void scrollPageDelta(int dx, int dy, Millis time) { scrollToPage(xPageNum + dx, yPageNum + dy, time); }
    /// Sends the page event.
    void updatePageContent();

protected:
    bool handleWheel(Point distance) override;

private:
    void snap();
    void slideTo(Point position, Millis time);
    void drawBoundaries();
};

namespace ui_slide {

inline SlideView& newSlideView(Group& parent, const SlideOptions& options) {
    return parent.add<SlideView>(options);
}

}  // namespace ui_slide
}  // namespace velmora
