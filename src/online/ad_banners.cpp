/*
 * Chooses which banner or full-screen advert to show and hands it to the plug-in or the phone's
 * banner service. A banner request passes the paid-player check, goes to the plug-in if that is
 * available, and otherwise reaches showBanner, which draws a rectangle on a simulator. Hiding
 * makes the same choice between plug-in and phone. The count of skipped full-screen adverts is
 * kept in the settings, not in this object.
 */
#include "online/ad_banners.h"

#include "core/core.h"
#include "core/sptools_system.h"
#include "online/mgr_plugin.h"
#include "online/mgr_store.h"
#include "platform/banner_service.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

constexpr std::string_view SKIPPED_INTERSTITIALS = "showCBtimes";
constexpr int SKIPS_PER_INTERSTITIAL = 3;

/// The height of a banner on one class of device.
struct BannerHeights {
    double portrait;
    double landscape;
};

constexpr BannerHeights PHONE{100, 64};
constexpr BannerHeights APPLE_TABLET{90, 90};
constexpr BannerHeights ANDROID_TABLET{119, 66};

constexpr double LARGEST_PHONE_INCHES = 5;
// How far Android's banner stands above the bottom edge, in dots.
constexpr double TABLET_RAISE = 90;
constexpr double PHONE_RAISE = 50;

}  // namespace

bool AdBanners::bDisableADS4paiduser() const {
    return core.mgr_settings.getBool(StoreManager::PAID_USER);
}

void AdBanners::showChartboost(bool force) {
    SettingsManager& settings = core.mgr_settings;
    // The stored count runs 0, 1, 2, 3. Three calls find 0, 1 and 2 and add one, and the fourth
    // finds 3, resets it and shows the advert. A forced call also resets the count, so three skips
    // follow it.
    if (!force && settings.getInt(SKIPPED_INTERSTITIALS) < SKIPS_PER_INTERSTITIAL) {
        settings.incInt(SKIPPED_INTERSTITIALS);
        return;
    }
    settings.set(SKIPPED_INTERSTITIALS, 0);
    mgr_plugin.showChartboost();
}

void AdBanners::showChartboostVideo() {
    mgr_plugin.showChartboostVideo();
}

// Compares the longer side, not the diagonal: a device of 3 by 5.5 inches counts as large, one of
// exactly 5 inches does not.
bool AdBanners::hasLargeDisplay() const {
    const DeviceFacts& device = core.engine.host.device.facts;
    return std::max(device.widthInInches, device.heightInInches) > LARGEST_PHONE_INCHES;
}

double AdBanners::getAdmobBannerHeight() const {
    const std::string& store = core.engine.host.device.facts.targetStore;
    const bool isApple = store == "apple" || store == "none";
    // The phone heights hold unless a tablet test below replaces them. An Android device 6 inches
    // long gets 119 in portrait and 66 in landscape. A square screen takes the landscape height.
    BannerHeights heights = PHONE;
    if (isApple && sptools::isiPad(core)) heights = APPLE_TABLET;
    if (!isApple && hasLargeDisplay()) heights = ANDROID_TABLET;

    const Size content = core.engine.display.screen.content;
    return content.width < content.height ? heights.portrait : heights.landscape;
}

void AdBanners::showAdMobBanner() {
    if (bDisableADS4paiduser()) return;
    if (mgr_plugin.isAvailabled()) return mgr_plugin.showAdMobBanner();
    showBanner(BannerEdge::Top);
}

void AdBanners::hideAdMobBanner() {
    if (mgr_plugin.isAvailabled()) return mgr_plugin.hideAdMobBanner();
    // Reached only without the plug-in, so the flag and the rectangle are left alone when the
    // plug-in does the hiding.
    bBannnerShow = false;
    simulatedBanner.remove();
    BannerService* banners = core.engine.host.phone.banners;
    if (banners && core.cfg.enableAds) banners->hide();
}

void AdBanners::showBanner(BannerEdge edge) {
    if (sptools::isSimulator(core)) return drawSimulatedBanner(edge);
    // Set even when there is no banner service or enableAds is off, so it records the wish and not
    // what is on the screen. A simulator has returned before this.
    bBannnerShow = true;
    BannerService* banners = core.engine.host.phone.banners;
    if (banners && core.cfg.enableAds) banners->show({0, edge == BannerEdge::Top ? 0 : bottomBannerTop()});
}

double AdBanners::bottomBannerTop() const {
    const ScreenSetup& screen = core.engine.display.screen;
    if (!sptools::isAndroid(core)) return screen.content.height;
    const double raise = hasLargeDisplay() ? TABLET_RAISE : PHONE_RAISE;
    // The raise is in dots and the result in content units, hence the scaling. With a content
    // height of 480 on 960 pixels, a raise of 50 becomes 25 and the banner's top is at 455.
    return screen.content.height - raise * screen.content.height / screen.pixels.height;
}

void AdBanners::drawSimulatedBanner(BannerEdge edge) {
    Display& display = core.engine.display;
    const double height = getAdmobBannerHeight();
    const Rect box{0, edge == BannerEdge::Top ? 0 : display.contentHeight() - height, display.contentWidth(),
                   height};
    Random& random = display.effectsRandom;
    // Removing the previous rectangle first keeps repeated calls from stacking them, as the handle
    // remembers just one.
    simulatedBanner.remove();
    simulatedBanner = display.stage().add<RectShape>(box, Color{random.unit(), random.unit(), random.unit()});
}

}  // namespace velmora
