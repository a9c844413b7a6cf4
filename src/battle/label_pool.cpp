/*
 * Loads all the labels of a layout at the start, transparent, and relaunches them in rotation, so
 * that a throw loads nothing. The twenty-first throw takes the first label again, even in
 * mid-flight.
 */
#include "battle/label_pool.h"

#include "platform/display/display.h"

namespace velmora {

LabelPool::LabelPool(TuiManager& mgr_tui, Group& parent, const std::string& file) {
    for (Slot& slot : slots) {
        slot.label = mgr_tui.load(parent, file);
        slot.label->alpha = 0;
    }
}

TuiObject& LabelPool::throwNext(const std::string& text, Point from, int direction, double burst) {
    Slot& slot = slots.at(current);
    current = (current + 1) % slots.size();
    TuiObject& label = *slot.label;
    label.label("lblCaption").setText(text);
    if (TuiObject* star = label.tui_all("sprBurst")) star->isVisible = burst > 0;

    Random& random = label.display.effectsRandom;
    const double rise = random.between(10, 60);
    const double aside = random.between(30, 80) * direction;
    // Otherwise the earlier flight would go on moving and fading the label that the new one uses.
    transitionSP::cancel(slot.flight);
    // A burst of 1 swells the label to 3 times its size and ends at 2; without one it is 2 and 1.
    slot.flight = transitionSP::to(
        label,
        {{.time = 0ms, .x = from.x, .y = from.y, .alpha = 1, .xScale = 1, .yScale = 1},
         {.time = 150ms, .x = from.x + aside, .y = from.y - rise, .xScale = 2 + burst, .yScale = 2 + burst},
         {.time = 800ms, .alpha = 0, .xScale = 1 + burst, .yScale = 1 + burst}});
    return label;
}

void LabelPool::toFront() {
    for (const Slot& slot : slots) {
        slot.label->toFront();
    }
}

void LabelPool::clear() {
    for (const Slot& slot : slots) {
        slot.label.remove();
    }
}

}  // namespace velmora
