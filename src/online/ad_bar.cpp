/*
 * Builds the strip of other games from offers that AdsManager has cached, slides it in from below
 * the screen and fades it out again. adbarShow needs a complete cache; without one it starts a
 * forced fetch and gives up for now, and AdsManager tells the current scene when the fetch is
 * complete. Icon buttons open their own offer's link, while onTouchEnded serves the fixed buttons
 * for mail, website and sharing. The view handle doubles as the sign that the bar is up.
 */
#include "online/ad_bar.h"

#include <fmt/format.h>

#include <utility>

#include "core/core.h"
#include "online/mgr_ads.h"
#include "online/mgr_plugin.h"
#include "platform/display/image.h"
#include "ui/mgr_tui.h"

namespace velmora {

namespace {

constexpr std::size_t SLOTS = 3;
constexpr Size ICON_SIZE{38, 38};
constexpr int CAPTION_WIDTH = 10;  // In Latin letters, as is the next.
constexpr int ELLIPSIS_WIDTH = 2;
constexpr double START_BELOW = 100;
constexpr double REST_ABOVE = 10;
constexpr Millis SLIDE_TIME = 300ms;
constexpr Millis FADE_TIME = 200ms;

}  // namespace

bool AdBar::adbarShow() {
    if (view) return false;
    if (!mgr_ads.adbarCheck()) {
        mgr_ads.adbarDownload(true);
        return false;
    }
    // The order matters: a successful adbarCheck has filled adbar_info, which pickOffers
    // dereferences unchecked. The offers are copied before the refresh, because a finished fetch
    // replaces that information.
    const std::vector<AdOffer> offers = pickOffers();
    mgr_ads.adbarDownload();
    if (offers.empty()) return false;

    Display& display = core.engine.display;
    view = mgr_tui.load(display.stage(), "adbar.tui", [this](const TuiEvent& event) {
        if (event.ended()) onTouchEnded(event);
        return true;
    });
    for (std::size_t index = 0; index < SLOTS; ++index) {
        TuiObject& slot = view->group(fmt::format("icon_{}", index + 1));
        // With two offers, icon_1 and icon_2 are filled and icon_3 is hidden.
        slot.isVisible = index < offers.size();
        if (slot.isVisible) fill(slot, offers[index]);
    }
    // Centred across: a strip 300 wide on a content width of 320 starts at x 10. It begins 100
    // below the bottom edge and comes to rest 10 above it.
    view->moveTo(
        {(display.contentWidth() - view->tui_content_width) / 2, display.contentHeight() + START_BELOW});
    view->tween({.time = SLIDE_TIME, .y = display.contentHeight() - REST_ABOVE});
    return true;
}

void AdBar::adbarHide() {
    if (!view) return;
    // The handle is emptied before the fade starts, so a second hide does nothing and adbarShow
    // can load a new bar while the old one is still fading.
    TuiObject& leaving = *std::exchange(view, {});
    leaving.tween({.time = FADE_TIME, .alpha = 0, .onComplete = [&leaving] { leaving.removeSelf(); }});
}

std::vector<AdOffer> AdBar::pickOffers() const {
    std::vector<AdOffer> others = mgr_ads.adbar_info()->list;
    // The list is in the order of the product ids, from 0, and this game is in it too.
    const int own = Value(core.cfg.productid).toInt(-1);
    // A product id that is no number gives -1, and one beyond the list matches no entry; in both
    // cases nothing is removed.
    if (own >= 0 && own < std::ssize(others)) others.erase(others.begin() + own);

    std::vector<AdOffer> picked;
    // Each choice is taken out of the remaining offers, so no entry is picked twice and a short
    // list ends the loop early.
    while (picked.size() < SLOTS && !others.empty()) {
        const auto choice =
            others.begin() + core.engine.random.between(0, static_cast<int>(others.size()) - 1);
        picked.push_back(*choice);
        others.erase(choice);
    }
    return picked;
}

void AdBar::fill(TuiObject& slot, const AdOffer& offer) {
    // A name wider than 10 is cut to 8, which leaves 2 for the ellipsis.
    const bool fits = sptools::sb_strlen(offer.name) <= CAPTION_WIDTH;
    slot.label("lblCaption")
        .setText(fits ? offer.name : sptools::fixString(offer.name, CAPTION_WIDTH - ELLIPSIS_WIDTH));
    TuiButton& button = slot.button("btnIcon");
    // If the picture cannot be loaded the button stays without one, but its link still works.
    if (auto texture = core.engine.display.textures.load(offer.iconFile(), Directory::Caches)) {
        button.add<Image>(Picture(std::move(texture))).setSize(ICON_SIZE);
    }
    // The address is captured by value because the offers are local to adbarShow and are gone
    // before the button is touched.
    button.onEvent = [this, url = offer.url](const TuiEvent& event) {
        if (!event.ended()) return true;
        core.mgr_audio.playSound("click");
        core.engine.host.device.openUrl(url);
        return true;
    };
}

void AdBar::onTouchEnded(const TuiEvent& event) {
    if (event.target->tui_type != TuiType::Button) return;
    core.mgr_audio.playSound("click");

    Device& device = core.engine.host.device;
    const auto share = [this](SocialNetwork network) {
        mgr_plugin.share(network,
                         {core.mgr_lang.getString("share_content"), core.mgr_lang.getString("share_url")});
    };
    if (event.id == "btnMail") device.openUrl("mailto:" + core.cfg.supportemail);
    if (event.id == "btnMore") device.openUrl(core.cfg.websiteurl);
    if (event.id == "btnWeibo") share(SocialNetwork::SinaWeibo);
    if (event.id == "btnFacebook") share(SocialNetwork::Facebook);
    if (event.id == "btnTwitter") share(SocialNetwork::Twitter);
}

}  // namespace velmora
