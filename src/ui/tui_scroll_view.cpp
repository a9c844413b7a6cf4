/*
 * Wraps a scroll view as a layout element and passes its touches and limit hits to one handler as
 * layout events.
 */
#include "ui/tui_scroll_view.h"

namespace velmora {

TuiScrollView::TuiScrollView(Display& display, const ScrollOptions& options, const TuiHandler& handler)
    : TuiObject(display, TuiType::ScrollView), view(add<ScrollView>(options)) {
    if (!handler) return;
    view.onScrollTouch = [this, handler](const TouchEvent& touch) { handler(TuiEvent::of(*this, touch)); };
    view.onLimitReached = [this, handler](ScrollDirection direction) {
        // `id` is read at each event, so one set after construction counts.
        handler({.phase = TuiPhase::ScrollLimit, .id = id, .target = this, .direction = direction});
    };
}

}  // namespace velmora
