/*
 * Registers the front-end screens with the list: scenes stand alone, while an overlay also names
 * the scene that it belongs on. Only the gem shop has a sample.
 */
#include "app/area_screens.h"
#include "app/screen_list.h"
#include "screens/shell/pop_gemshop.h"
#include "screens/shell/pop_login.h"
#include "screens/shell/pop_settings.h"
#include "screens/shell/scn_beginning.h"
#include "screens/shell/scn_mainmenu.h"
#include "screens/shell/scn_splash.h"

namespace velmora {

namespace {

constexpr int SECONDS_SINCE_ADVERT = 25;

/// One advert row still cools down, so that the countdown shows.
std::any sampleShop(const Services& services) {
    PipeTable times = services.mgr_game.properties.getTable(GemShopOverlay::AD_TIMES);
    // With the clock at 1000 the row is stamped 975.
    times.set("free_clock", services.now() - SECONDS_SINCE_ADVERT);
    services.mgr_game.properties.setTable(GemShopOverlay::AD_TIMES, times);
    return {};
}

}  // namespace

void addShellScreens(ScreenList& list) {
    constexpr int NO_TEST_TAPS = 0;
    list.scene<SplashScene>("scn_splash");
    list.scene<MainMenuScene>("scn_mainmenu");
    // The maker function keeps this count and passes the overlay a reference to it, so it lasts
    // from one visit to the next.
    list.overlay<LoginOverlay>("pop_login", "scn_mainmenu", {}, NO_TEST_TAPS);
    list.scene<BeginningScene>("scn_beginning");
    list.overlay<SettingsOverlay>("pop_settings", "scn_map");
    list.overlay<GemShopOverlay>("pop_gemshop", "scn_map", sampleShop);
}

}  // namespace velmora
