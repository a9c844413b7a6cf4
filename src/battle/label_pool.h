#pragma once

#include "core/transitionSP.h"
#include "ui/mgr_tui.h"

namespace velmora {

class Random;

/// The floating labels of one layout, made once and used in turn.
class LabelPool {
public:
    static constexpr int COUNT = 20;

    LabelPool(TuiManager& mgr_tui, Group& parent, const std::string& file);

    /// Flings the next label up and to the side `direction` (1 or -1). A `burst` above 0 makes it larger.
    TuiObject& throwNext(const std::string& text, Point from, int direction, double burst);
    void toFront();
    void clear();

private:
    /// A label and its latest flight.
    struct Slot {
        Handle<TuiObject> label;
        Transition flight;
    };

    std::array<Slot, COUNT> slots;
    std::size_t current = 0;
};

}  // namespace velmora
