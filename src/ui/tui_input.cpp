/*
 * Builds a layout's text field by mapping label lettering to the options of an input field, which
 * then lives as a child of the layout object.
 */
#include "ui/tui_input.h"

#include "core/core.h"

namespace velmora {

namespace {

ui_text::Align fieldAlignment(TextAlign align) {
    if (align == TextAlign::Left) return ui_text::Align::Left;
    return align == TextAlign::Center ? ui_text::Align::Center : ui_text::Align::Right;
}

ui_text::TextOptions fieldOptions(const Log& log, const LabelOptions& lettering, bool focusKeyboard) {
    // Centred on the origin: a box of 200 by 40 runs from -100, -20 to 100, 20.
    return {.bounds = Rect::around({}, lettering.boxsize),
            .text = lettering.text,
            .size = lettering.fontsize,
            .font = lettering.font,
            .textColor = lettering.color,
            .align = fieldAlignment(lettering.halign),
            .focusKeyboard = focusKeyboard,
            .onInputEvent = [&log](const EditEvent&) {
                // The log is held by reference and must outlive the field.
                log.debug({"mgr_tui", "input event"});
            }};
}

}  // namespace

TuiInput::TuiInput(Display& display, Core& core, const LabelOptions& lettering, bool focusKeyboard)
    : TuiObject(display, TuiType::InputText),
      field(ui_text::newText(core, *this, fieldOptions(core.log, lettering, focusKeyboard))) {}

ElementFacts TuiInput::describe() const {
    ElementFacts facts = TuiObject::describe();
    // Read from the field on each call, so it includes what the player has typed.
    facts.text = field.getText();
    return facts;
}

}  // namespace velmora
