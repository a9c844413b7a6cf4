/*
 * Loads a screen's layout and runs the action registered under the id of the element that was
 * touched.
 */
#include "widgets/controls.h"

namespace velmora {

TuiObject& Controls::load(const std::string& file, TuiCache cache) {
    TuiObject& root = mgr_tui.load(view, file, handler(), {}, cache);
    layout = root;
    return root;
}

TuiHandler Controls::handler() {
    return view.lifetime.guard([this](const TuiEvent& event) { return onTUIEvent(event); });
}

bool Controls::onTUIEvent(const TuiEvent& event) {
    // Earlier phases count as handled but run nothing, so an action waits for the end of the
    // touch.
    if (!event.ended()) return true;
    // Shown even when no action follows.
    if (clickEffect) effects.addClickEffect(event.point);
    const auto found = actions.find(event.id);
    // A copy, because an action may replace itself.
    if (found != actions.end() && acceptsActions()) Action(found->second)(event);
    return true;
}

}  // namespace velmora
