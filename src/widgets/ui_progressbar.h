#pragma once

#include "ui/tui_text.h"

namespace velmora {

/// Drives the "sprBar" and, if it has one, the "lblCaption" of a layout group. It does nothing once the
/// group has gone.
class ProgressBar {
public:
    /// The caption fills its template's "{1}" and "{2}" with the two numbers, or shows "33%".
    enum class Mode { Value, Percent };

    ProgressBar() = default;
    explicit ProgressBar(TuiObject& group, Mode mode = Mode::Value);

    Mode mode = Mode::Value;

    /// `current` is held within 0 to `max`. The bar keeps its left edge, and is hidden at 0.
    void setProgress(double current, double max);
    double current() const { return reached; }
    double max() const { return total; }

private:
    void updateCaption();

    Handle<TuiObject> sprBar;
    Handle<TuiText> lblCaption;
    double reached = 0;
    double total = 0;
};

}  // namespace velmora
