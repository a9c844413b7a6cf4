/*
 * Offers the ways to log in and hands the chosen mode to the title scene, which does the signing
 * in itself.
 */
#include "screens/shell/pop_login.h"

#include "core/sptools_system.h"
#include "screens/shell/scn_mainmenu.h"

namespace velmora {

namespace {

constexpr double DISABLED_ALPHA = 0.5;

}  // namespace

void LoginOverlay::create() {
    const bool android = sptools::isAndroid(core);
    popUp(android ? "pop_login_android.tui" : "pop_login.tui");
    hasBackdrop = true;
    if (android) {
        // The cloud login needs a game network that Android does not have.
        group("layerBtnGC").alpha = DISABLED_ALPHA;
        button("btnGC").setEnabledAni(false);
    }
    closeOn("btnClose", slideDown(300ms));
    on("btnGuest", [this] { login("guest"); });
    on("btnGC", [this] { login("remote"); });
    on("btnTestmode", [this] { countTestTap(); });
    on("btnMushrooms", [] {});
}

// Without the title as the current scene the choice is dropped, but the overlay closes all the
// same.
void LoginOverlay::login(std::string_view mode) {
    if (auto* title = dynamic_cast<MainMenuScene*>(scenes.current())) title->login(mode);
    close(slideDown(300ms));
}

// The count is held outside the overlay, so taps add up over several openings: six do nothing, the
// seventh switches.
void LoginOverlay::countTestTap() {
    if (++testTaps < TEST_MODE_TAPS) return;
    effects.showtip("tip.testmode_on");
    core.TEST_MODE = true;
}

}  // namespace velmora
