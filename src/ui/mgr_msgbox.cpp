/*
 * Builds message boxes from layout files and keeps a stack of handles to them. The constructor
 * assembles a box whole: dimmer, layout, message, buttons, then the fade in. Touches that end
 * reach onEvent, which calls back and starts the closing fade; the box leaves the stage only when
 * that fade completes. The stack can therefore hold boxes that are fading or gone, and isOpen
 * tells them from the open ones.
 */
#include "ui/mgr_msgbox.h"

#include <array>

#include "core/core.h"

namespace velmora {

namespace {

constexpr Millis FADE_TIME = 300ms;
constexpr Color DIMMER_COLOR = BLACK.withAlpha(0.5);
constexpr double DIMMER_SCALE = 1.5;
constexpr std::array<std::string_view, 2> CLOSE_BUTTONS{"btnClose", "btnClose2"};

void setUpButton(TuiButton& button, bool wanted, const std::optional<std::string>& caption) {
    button.isVisible = wanted;
    auto* label = button.tui_all<TuiText>("lblCaption");
    if (label && caption) label->setText(*caption);
}

bool isOpen(const Handle<MsgBox>& box) {
    return box && box->isOpen();
}

}  // namespace

MsgBox::MsgBox(Display& display, TuiManager& mgr_tui, const std::string& file, MsgBoxOptions given)
    : Group(display), options(std::move(given)) {
    addDimmer();
    layout = &mgr_tui.load(*this, file, [this](const TuiEvent& event) {
        if (event.ended() && isOpen()) onEvent(event);
        return true;
    });
    layout->label("lblMsg").setText(options.msg, options.wrapWidth);
    setUpButtons();
    fadeIn();
}

void MsgBox::destroy() {
    if (!isOpen()) return;
    // Set before the fade starts, so a second destroy() or a late touch finds the box no longer
    // open and does nothing.
    closing = true;
    layout->forEachButton([](TuiButton& button) { button.setEnabled(false); });
    tween({.time = FADE_TIME, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

void MsgBox::addDimmer() {
    auto& dimmer = add<TouchShield>(DIMMER_COLOR);
    // Covers at least 1.5 times the content: a content width of 640 gives 960, unless the shield
    // is wider already.
    dimmer.size = {std::max(dimmer.size.width, display.contentWidth() * DIMMER_SCALE),
                   std::max(dimmer.size.height, display.contentHeight() * DIMMER_SCALE)};
}

void MsgBox::setUpButtons() {
    const bool cancels = static_cast<bool>(options.onCancel);
    TuiButton& ok = layout->button(options.btnOk);
    TuiButton& cancel = layout->button(options.btnCancel);
    setUpButton(ok, static_cast<bool>(options.onOk), options.ok);
    setUpButton(cancel, cancels, options.cancel);
    for (const std::string_view closeId : CLOSE_BUTTONS) {
        if (TuiObject* close = layout->tui_all(closeId)) close->isVisible = cancels;
    }
    // Without a cancel button, OK moves to the horizontal middle: one laid out at (-120, 200) goes
    // to (0, 200).
    if (!cancels) ok.placeAt({0, ok.y});
    // Stand-ins are never shown, so a damaged layout cannot lock the screen.
    if (!ok.isShown() && !cancel.isShown()) lifetime.after(options.time, [this] { destroy(); });
}

void MsgBox::fadeIn() {
    const auto enable = [this](bool enabled) {
        layout->button(options.btnOk).setEnabled(enabled);
        layout->button(options.btnCancel).setEnabled(enabled);
    };
    enable(false);
    layout->alpha = 0;
    // The box may have been closed during the fade in; isOpen() is then false and the buttons stay
    // disabled.
    layout->tween({.time = FADE_TIME, .alpha = 1, .onComplete = [this, enable] { enable(isOpen()); }});
}

void MsgBox::onEvent(const TuiEvent& event) {
    if (event.id == options.btnOk) {
        if (!options.onOk()) destroy();
    } else if (event.id == options.btnCancel || std::ranges::count(CLOSE_BUTTONS, event.id) > 0) {
        // Runs before destroy(), so this box still counts as open inside the callback.
        if (options.onCancel) options.onCancel();
        destroy();
    }
}

void MsgBoxManager::show(const std::string& file, MsgBoxOptions options) {
    if (file.empty()) return;
    Core& core = mgr_tui.core;
    core.mgr_audio.playSound("pop");
    // Drops the handles of boxes closed since the last call, so that the stack doesn't grow with
    // each box shown.
    std::erase_if(stack, std::not_fn(isOpen));
    auto& box = core.engine.display.stage().add<MsgBox>(mgr_tui, file, std::move(options));
    stack.emplace_back(box);
}

bool MsgBoxManager::closeTop() {
    MsgBox* box = top();
    if (box) box->destroy();
    return box != nullptr;
}

MsgBox* MsgBoxManager::top() const {
    // Searches from the newest: with A, B and C opened in that order and C already fading, this
    // finds B.
    const auto found = std::find_if(stack.rbegin(), stack.rend(), isOpen);
    return found == stack.rend() ? nullptr : found->get();
}

}  // namespace velmora
