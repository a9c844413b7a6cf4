#pragma once

#include "online/ad_banners.h"
#include "online/ad_bar.h"
#include "online/ad_info.h"
#include "online/ad_prompts.h"
#include "platform/files.h"

namespace velmora {

/// What a scene is as well, if it wants to know when the ad bar has all it needs.
class AdBarListener {
public:
    virtual ~AdBarListener() = default;

    virtual void adbarready() = 0;
};

/// Fetches the advert information, which also brings the server's clock, remote settings and news of an
/// update.
class AdsManager {
public:
    /// Seconds from one complete fetch to the next that is not forced.
    static constexpr Epoch FETCH_INTERVAL = 1800;

    AdsManager(Core& core, TuiManager& mgr_tui, PluginBridge& mgr_plugin);

    AdBar bar;
    AdPrompts prompts;
    AdBanners banners;

    void init() { adbarDownload(); }
    /// Does nothing while a fetch is under way.
    void adbarDownload(bool force = false);
    /// Whether the document and every offer's icon are in the cache. If so, it becomes `adbar_info`.
    bool adbarCheck();
    void adbarReady();

    /// An empty `name` means the address's MD5 digest. After a failure the cache is as it was.
    Ticket downloadFiletoCache(const Lifetime& owner, const std::string& address, std::string_view name,
                               std::function<void(const Path&)> onDone, std::function<void()> onError = {});

    bool adbar_busy() const { return busy; }
    const std::optional<AdInfo>& adbar_info() const { return info; }

private:
    bool isFresh() const;
    std::optional<AdInfo> readCachedInfo() const;
    bool hasIcon(const AdOffer& offer) const;
    void processAnswer();
    void fetchIcons(const std::vector<AdOffer>& offers);
    void completeIfReady();
    void offerUpdate(const AdInfo& answer);
    void print(std::string_view line) const;

    Lifetime lifetime;
    Core& core;
    bool busy = false;
    std::optional<AdInfo> info;
};

}  // namespace velmora
