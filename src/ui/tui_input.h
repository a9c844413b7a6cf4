#pragma once

#include "ui/ui_label.h"
#include "ui/ui_text.h"

namespace velmora {

/// A layout's text field. Like a label, it has its origin at the centre of its box.
class TuiInput : public TuiObject {
public:
    TuiInput(Display& display, Core& core, const LabelOptions& lettering, bool focusKeyboard);

    ui_text::InputText& field;

    ElementFacts describe() const override;
};

}  // namespace velmora
