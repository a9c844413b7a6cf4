#pragma once

#include "ui/mgr_tui.h"

namespace velmora {

/// The callback of an OK button. It may give nothing, or true to keep its box open.
class OkCallback {
public:
    OkCallback() = default;
    template <std::invocable Action>
    requires(!std::is_same_v<Action, OkCallback>) OkCallback(Action given) {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            action = [given = std::move(given)]() mutable {
                given();
                return false;
            };
        } else {
            action = std::move(given);
        }
    }

    explicit operator bool() const { return static_cast<bool>(action); }
    bool operator()() const { return action && action(); }

private:
    std::function<bool()> action;
};

/// What a message box says and does. A box outlives screens: wrap a callback that uses one in its
/// `lifetime.guard`.
struct MsgBoxOptions {
    std::string msg;
    double wrapWidth = 0;
    std::optional<std::string> ok;      ///< Replaces the OK button's caption.
    std::optional<std::string> cancel;  ///< Replaces the cancel button's caption.
    OkCallback onOk;                    ///< Without it there is no OK button.
    std::function<void()> onCancel;     ///< Without it there is no cancel or close button.
    std::string btnOk = "btnOk";
    std::string btnCancel = "btnCancel";
    Millis time = 2000ms;  ///< After which a box without buttons closes itself.
};

/// One message box: a dimmer that takes every touch, and a layout above it.
class MsgBox : public Group {
public:
    MsgBox(Display& display, TuiManager& mgr_tui, const std::string& file, MsgBoxOptions options);

    TuiObject& tui() const { return *layout; }
    bool isOpen() const { return !closing && !isRemoved(); }
    /// Fades the box away without calling back.
    void destroy();

private:
    void addDimmer();
    void setUpButtons();
    void fadeIn();
    void onEvent(const TuiEvent& event);

    MsgBoxOptions options;
    TuiObject* layout = nullptr;
    bool closing = false;
};

/// Opens message boxes above every scene and overlay, one on top of another.
class MsgBoxManager {
public:
    /// Asks a question, or gives a warning.
    static constexpr const char* QUESTION = "pop_msgbox.tui";
    /// Brings good news.
    static constexpr const char* REWARD = "pop_msgbox2.tui";

    explicit MsgBoxManager(TuiManager& mgr_tui) : mgr_tui(mgr_tui) {}

    void show(const std::string& file, MsgBoxOptions options = {});
    /// False when no box is open.
    bool closeTop();
    /// The latest box that is still open, or null.
    MsgBox* top() const;
    /// Boxes in the stack, the closed included.
    int heldCount() const { return static_cast<int>(stack.size()); }

private:
    TuiManager& mgr_tui;
    std::vector<Handle<MsgBox>> stack;
};

}  // namespace velmora
