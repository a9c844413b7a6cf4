#pragma once

#include "ui/tui_event.h"
#include "ui/tui_object.h"

namespace velmora {

/// A layout's scroll view, placed by its anchor.
class TuiScrollView : public TuiObject {
public:
    TuiScrollView(Display& display, const ScrollOptions& options, const TuiHandler& handler);

    ScrollView& view;

protected:
    void arrange() override { view.setAnchorPoint(anchorX, anchorY); }
};

}  // namespace velmora
