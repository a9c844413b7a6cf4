#pragma once

#include "platform/display/display_object.h"

namespace velmora {

class Core;
class PluginBridge;

enum class BannerEdge { Top, Bottom };

/// Banner and full-screen adverts. The simulator draws a coloured rectangle for a banner.
class AdBanners {
public:
    AdBanners(Core& core, PluginBridge& mgr_plugin) : core(core), mgr_plugin(mgr_plugin) {}

    /// Whether the phone's own banner is wanted.
    bool bBannnerShow = false;

    bool bDisableADS4paiduser() const;
    /// Shows one on every fourth call, or when forced.
    void showChartboost(bool force = false);
    void showChartboostVideo();

    double getAdmobBannerHeight() const;
    /// The plug-in's banner, or else the phone's own at the top. A paying player sees none.
    void showAdMobBanner();
    void hideAdMobBanner();
    /// The phone's own banner.
    void showBanner(BannerEdge edge);

private:
    void drawSimulatedBanner(BannerEdge edge);
    double bottomBannerTop() const;
    bool hasLargeDisplay() const;

    Core& core;
    PluginBridge& mgr_plugin;
    Handle<DisplayObject> simulatedBanner;
};

}  // namespace velmora
