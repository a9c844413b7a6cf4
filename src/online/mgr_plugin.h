#pragma once

#include "online/plugin_event.h"
#include "platform/native_plugin.h"
#include "platform/signal.h"

namespace velmora {

class Core;
class GameManager;

/// The game's one way to the native plug-in: the game network, adverts and screen recording.
/// The simulator has no plug-in; there the player is a fixed one and every advert rewards at once.
class PluginBridge {
public:
    using Listener = std::function<void(const PluginEvent&)>;

    static constexpr std::string_view SIMULATOR_PLAYER_ID = "KML_JMT_HTPGFQ";
    static constexpr std::string_view SIMULATOR_PLAYER_NAME = "EFL_ZKX_DJPJKSES";

    PluginBridge(Core& core, GameManager& mgr_game);

    /// Loads the plug-in and starts the sign-in and the advert networks.
    void init();
    bool isAvailabled() const { return plugin != nullptr; }

    /// Hears every event until it is removed or its owner ends. What it throws is logged and goes no further.
    Ticket addListener(const Lifetime& owner, Listener listener);
    void removeListener(const Ticket& handle) { handle.cancel(); }
    int listenerCount() const { return listeners.size(); }
    /// Handles a message, a moment later, as if the plug-in had sent it.
    void dispatchPlugin(std::string message);

    /// The outcome reaches the listeners, never inside this call: see `PluginEvent::isReward`.
    void showADRewarded();
    void showADInterstitial();

    /// Empty when nobody is signed in.
    std::string getGCPlayerID() const;
    std::string getGCPlayerName() const;
    /// Whether the cloud login can be used.
    bool isGameCenterAvailable() const;

    // These reach the plug-in on iOS only.
    void reportGCAchievement(const std::string& id, double fraction);
    void setGCScore(const std::string& leaderboard, double score);
    void showGCLeaderboard(const std::string& leaderboard);
    bool recordStart();
    bool recordStop();

    // These do nothing without the plug-in.
    void share(SocialNetwork network, const SocialPost& post);
    void showChartboost();
    void showChartboostVideo();
    void showAdMobBanner();
    void hideAdMobBanner();

private:
    void handle(std::string_view message);
    bool showAdvert();
    bool hasiOSPlugin() const;
    std::string androidId() const;

    Lifetime lifetime;
    Core& core;
    GameManager& mgr_game;
    NativePlugin* plugin = nullptr;
    Signal<const PluginEvent&> listeners;
};

}  // namespace velmora
