/*
 * Turns one text message of the native plug-in into a typed event, keeping the whole table for
 * fields that have no member of their own.
 */
#include "online/plugin_event.h"

namespace velmora {

namespace {

// An unknown name becomes `Other`, which makes `isAdvert`, `isReward` and `isShow` all false.
PluginPhase phaseNamed(const Value& name) {
    if (name == "chartboost") return PluginPhase::Chartboost;
    if (name == "vungle") return PluginPhase::Vungle;
    if (name == "ttad") return PluginPhase::Ttad;
    return PluginPhase::Other;
}

PluginAction actionNamed(const Value& name) {
    if (name == "init") return PluginAction::Init;
    if (name == "showInterstitial") return PluginAction::ShowInterstitial;
    if (name == "showRewarded") return PluginAction::ShowRewarded;
    if (name == "cached") return PluginAction::Cached;
    if (name == "earnReward") return PluginAction::EarnReward;
    return PluginAction::Other;
}

}  // namespace

PluginEvent PluginEvent::parse(std::string_view message) {
    const PipeTable fields = tinyutils::parseTable(message);
    // Only a real boolean is taken. Anything else leaves `result` empty, which keeps "not said"
    // apart from false.
    const Value& result = fields["result"];
    return {.phase = phaseNamed(fields["phase"]),
            .action = actionNamed(fields["action"]),
            .result = result.isBool() ? std::optional(result.toBool()) : std::nullopt,
            .reason = fields["reason"].text(),
            .style = fields["style"].text(),
            .fields = fields};
}

}  // namespace velmora
