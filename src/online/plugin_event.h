#pragma once

#include "core/pipe_table.h"

namespace velmora {

/// The advert network that an event comes from; `Other` for an event that is about something else.
enum class PluginPhase { Other, Chartboost, Vungle, Ttad };

enum class PluginAction { Other, Init, ShowInterstitial, ShowRewarded, Cached, EarnReward };

/// One message of the native plug-in.
struct PluginEvent {
    /// Reads a text such as "phase:chartboost|action:earnReward".
    static PluginEvent parse(std::string_view message);

    PluginPhase phase = PluginPhase::Other;
    PluginAction action = PluginAction::Other;
    std::optional<bool> result;
    std::string reason;  ///< Why an advert did not show.
    std::string style;   ///< The kind of advert that was cached.
    PipeTable fields;    ///< The whole message.

    bool isAdvert() const { return phase != PluginPhase::Other; }
    /// The player has watched a rewarded advert to its end.
    bool isReward() const { return isAdvert() && action == PluginAction::EarnReward; }
    /// The outcome of asking for an advert of either kind.
    bool isShow() const {
        return isAdvert() &&
               (action == PluginAction::ShowInterstitial || action == PluginAction::ShowRewarded);
    }
    /// An advert was asked for before one had been loaded.
    bool needsCache() const { return isShow() && reason == "cache_first"; }
};

}  // namespace velmora
