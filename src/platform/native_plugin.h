#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora {

enum class SocialNetwork { SinaWeibo, TencentWeibo, Facebook, Twitter };

/// What the plug-in posts to a social network.
struct SocialPost {
    std::string content;
    std::string url;
    std::string image;  ///< A file of the documents directory; empty for none.

    bool operator==(const SocialPost&) const = default;
};

/// The native code that ships with a phone build: the game network, the advert networks and screen recording.
class NativePlugin {
public:
    /// Gets each event as a text of "key:value|" parts.
    using Listener = std::function<void(const std::string& message)>;

    virtual ~NativePlugin() = default;

    virtual void init(Listener listener) = 0;
    /// Starts the sign-in to the game network.
    virtual void initGC() = 0;
    virtual void initChartboost(const std::string& id, const std::string& signature) = 0;
    virtual void initVungle(const std::string& id, const std::string& interstitial,
                            const std::string& rewarded) = 0;
    virtual void initTTAD(const std::string& appId, const std::string& appName) = 0;

    /// True when the advert starts to show. How it ends comes as events.
    virtual bool showTTAD(const std::string& placementId, const std::string& placementName) = 0;
    virtual void showChartboost() = 0;
    virtual void showChartboostVideo() = 0;
    virtual void showAdMobBanner() = 0;
    virtual void hideAdMobBanner() = 0;
    virtual void share(SocialNetwork network, const SocialPost& post) = 0;

    /// Android only; none when the device has no valid id.
    virtual std::optional<std::string> getId() = 0;

    // iOS only. The id and the name are none while signed out.
    virtual bool isGameCenterAvailable() = 0;
    virtual std::optional<std::string> getGCPlayerID() = 0;
    virtual std::optional<std::string> getGCPlayerName() = 0;
    virtual void reportGCAchievement(const std::string& id, double fraction) = 0;
    virtual void setGCScore(const std::string& leaderboard, double score) = 0;
    virtual void showGCLeaderboard(const std::string& leaderboard) = 0;
    virtual void recordStart() = 0;
    virtual void recordStop() = 0;
};

}  // namespace velmora
