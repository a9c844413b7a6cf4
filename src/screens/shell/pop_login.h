#pragma once

#include "screens/screen.h"

namespace velmora {

/// Asks how to play: as a guest on this device, or signed in with the cloud's copy. It also hides the
/// switch of the test mode.
class LoginOverlay final : public Overlay {
public:
    /// Taps on the hidden button that switch the test mode on.
    static constexpr int TEST_MODE_TAPS = 7;

    /// `testTaps` lives as long as the game.
    LoginOverlay(Display& display, const ScreenContext& context, int& testTaps)
        : Overlay(display, context), testTaps(testTaps) {}

private:
    void create() override;
    void login(std::string_view mode);
    void countTestTap();

    int& testTaps;
};

}  // namespace velmora
