#pragma once

#include <deque>
#include <string>

#include "platform/display/group.h"

namespace velmora {

/// A question or a notice in the device's own style.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    std::function<void(int button)> onAnswer;  ///< `button` counts from 1.
};

/// What a device draws above the game: alerts and the activity indicator. Neither stops the frames.
class SystemUi {
public:
    explicit SystemUi(Display& display) : display(display) {}

    /// Alerts show one at a time, in order. One without buttons gets "OK".
    /// The alert stays when its owner ends; only its callback is dropped.
    void showAlert(const Lifetime& owner, Alert alert);
    /// The alert that is showing, or null.
    const Alert* alert() const { return alerts.empty() ? nullptr : &alerts.front(); }
    /// Presses the open alert's button; false when there is no such button.
    bool answer(std::string_view label);

    /// A spinner that takes every touch while it shows.
    void setActivityIndicator(bool shown);
    bool isActivityIndicatorShown() const { return static_cast<bool>(spinner); }

private:
    void drawAlert();
    void press(int button);

    Display& display;
    std::deque<Alert> alerts;
    Handle<Group> alertView;
    Handle<Group> spinner;
};

}  // namespace velmora
