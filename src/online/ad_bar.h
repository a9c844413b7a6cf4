#pragma once

#include "online/ad_info.h"
#include "platform/display/handle.h"

namespace velmora {

class AdsManager;
class PluginBridge;
class TuiManager;
class TuiObject;
struct TuiEvent;

/// A strip along the bottom of the screen with up to three of the makers' other games, and their links.
class AdBar {
public:
    AdBar(Core& core, TuiManager& mgr_tui, PluginBridge& mgr_plugin, AdsManager& mgr_ads)
        : core(core), mgr_tui(mgr_tui), mgr_plugin(mgr_plugin), mgr_ads(mgr_ads) {}

    /// False when the bar is up already or has no offer to show. What the cache lacks is then fetched.
    bool adbarShow();
    void adbarHide();

private:
    std::vector<AdOffer> pickOffers() const;
    void fill(TuiObject& slot, const AdOffer& offer);
    void onTouchEnded(const TuiEvent& event);

    Core& core;
    TuiManager& mgr_tui;
    PluginBridge& mgr_plugin;
    AdsManager& mgr_ads;
    Handle<TuiObject> view;
};

}  // namespace velmora
