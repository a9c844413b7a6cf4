/*
 * Wraps an image button, the face, in a layout object that adds the dip, the click, the enabled
 * state and the pop. Touches reach the face first, whose handler moves the button and passes the
 * event to `onEvent`. `makeFace` is shared by the constructor and `changeButtonImage`, so id and
 * enabled state carry over to a new face.
 */
#include "ui/tui_button.h"

#include "core/mgr_res.h"
#include "platform/display/display.h"

namespace velmora {

namespace {

constexpr double PRESS_DEPTH = 2;
constexpr double DISABLED_ALPHA = 0.5;

std::vector<TransitionStep> popSteps() {
    // The times add up to 600 ms. The last step names no change, so `enabledAni` stays set for 200
    // ms after the scale is back at 1.
    return {{.time = 100ms, .xScale = 0.8, .yScale = 0.8},
            {.time = 200ms, .alpha = 1, .xScale = 1.2, .yScale = 1.2},
            {.time = 100ms, .alpha = 1, .xScale = 1, .yScale = 1},
            {.time = 200ms}};
}

}  // namespace

TuiButton::TuiButton(Display& display, Picture normal, Picture over) : TuiObject(display, TuiType::Button) {
    makeFace(std::move(normal), std::move(over));
    face->onEvent = [this](const TouchEvent& touch) {
        showPress(touch.phase);
        report(touch);
    };
}

void TuiButton::setEnabled(bool enable) {
    // Recorded on every call, even one that changes nothing, so `setEnabledBack` undoes exactly
    // one call.
    lastEnabled = _enabled;
    _enabled = enable;
    if (face) face->setEnabled(enable);
}

void TuiButton::setEnabledAni(bool enable) {
    if (enable == _enabled) return;
    setEnabled(enable);
    if (enable) {
        if (!enabledAni) enabledAni = transitionSP::to(*this, popSteps(), [this] { enabledAni.reset(); });
        return;
    }
    // A pop left running would make the disabled button opaque again.
    if (enabledAni) {
        transitionSP::cancel(*enabledAni);
        enabledAni.reset();
        setScale(1);
    }
    alpha = DISABLED_ALPHA;
}

void TuiButton::changeButtonImage(std::string_view normal, std::string_view over) {
    // Once removed, the button has no face to replace.
    if (isRemoved()) return;
    const auto load = [this](std::string_view file) -> Picture {
        return file.empty() ? nullptr : display.textures.load(ResourceManager::getFileName(file));
    };
    face.remove();
    makeFace(load(normal), load(over));
    face->onEvent = [this](const TouchEvent& touch) { report(touch); };
}

ElementFacts TuiButton::describe() const {
    ElementFacts facts = TuiObject::describe();
    facts.enabled = _enabled;
    for (const DisplayObject* part : children()) {
        if (!facts.text && part->isVisible) facts.text = part->describe().text;
    }
    return facts;
}

bool TuiButton::handleTouch(const TouchEvent& touch) {
    // A touch that the face declines, or one beside it, goes the usual way through the children.
    const bool isOnFace = face && face->contentBounds().contains(touch.point());
    return (isOnFace && face->handleTouch(touch)) || TuiObject::handleTouch(touch);
}

void TuiButton::makeFace(Picture normal, Picture over) {
    face = add<ImageButton>(std::move(normal), std::move(over));
    face->id = id;
    face->setEnabled(_enabled);
    // Children such as a caption were added before a replaced face and would otherwise be covered
    // by it.
    face->toBack();
}

void TuiButton::showPress(TouchPhase phase) {
    if (phase == TouchPhase::Moved) return;
    const bool began = phase == TouchPhase::Began;
    // Set from `orgY`, not from the current y, so repeated presses cannot drift: 100 becomes 102
    // and then 100 again, also on a cancelled touch.
    y = began ? orgY + PRESS_DEPTH : orgY;
    if (began && onPress) onPress();
}

void TuiButton::report(const TouchEvent& touch) {
    // Calls a copy, so a handler that replaces `onEvent` or removes the button does not destroy
    // itself while running.
    if (const auto handler = onEvent) handler(TuiEvent::of(*this, touch));
}

}  // namespace velmora
