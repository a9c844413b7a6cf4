/*
 * Turns a pair of numbers into a bar's horizontal scale and a caption.
 */
#include "widgets/ui_progressbar.h"

#include <fmt/format.h>

namespace velmora {

ProgressBar::ProgressBar(TuiObject& group, Mode mode)
    : mode(mode), sprBar(group.element("sprBar")), lblCaption(group.tui_all<TuiText>("lblCaption")) {}

void ProgressBar::setProgress(double current, double max) {
    total = max;
    // A negative max gives 0 too, so a bar that passes the check below divides by a total above 0.
    reached = std::max(0.0, std::min(current, max));
    if (lblCaption) updateCaption();
    if (!sprBar) return;
    sprBar->isVisible = reached > 0;
    if (!sprBar->isVisible) return;
    sprBar->xScale = reached / total;
    // At 25 of 100, a width of 200 and an anchor of 0.5 move the bar 75 to the left.
    sprBar->x = sprBar->orgX - (1 - sprBar->xScale) * sprBar->tui_content_width * sprBar->anchorX;
}

void ProgressBar::updateCaption() {
    if (mode == Mode::Value) {
        lblCaption->setTextParams(reached, total);
        return;
    }
    // Dividing first would make 29 of 100 come to 28.999.
    lblCaption->setText(fmt::format("{}%", reached > 0 ? toInt(reached * 100 / total) : 0));
}

}  // namespace velmora
