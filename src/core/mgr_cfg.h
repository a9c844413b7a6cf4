#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/sptools_files.h"
#include "core/sptools_text.h"

namespace velmora {

struct DeviceFacts;

/// The switches, ids and links of "res/dat/cfgex.jsn", in the column of the store that this build is for.
/// A key that the file lacks is off or empty. The game changes nothing but `guest`.
class Configuration {
public:
    Configuration(const Directories& directories, const DeviceFacts& device);

    /// The chosen value of any key.
    Value get(std::string_view key) const;

    const std::string targetappstore;         ///< "apple", "google" or "default".
    const std::shared_ptr<const Json> cfgex;  ///< The whole file.

    /// Set by each login. A guest's progress stays out of the cloud.
    bool guest = false;

    bool debug = isOn("debug");
    bool debugprint = isOn("debugprint");
    bool debuglog = isOn("debuglog");
    bool errorprint = isOn("errorprint");
    bool errorlog = isOn("errorlog");
    bool debugdisabledaudio = isOn("debugdisabledaudio");
    bool debugfps = isOn("debugfps");
    bool debuglabel = isOn("debuglabel");
    bool settings_compressed = isOn("settings_compressed");
    bool simulatorpretendios = isOn("simulatorpretendios");
    bool enableAds = isOn("enableAds");
    bool enabledInstagram = isOn("enabledInstagram");

    std::string appName = text("appName");
    std::string productid = text("productid");
    std::string ver = text("ver");
    std::string version = text("version");

    std::string websiteurl = text("websiteurl");
    std::string weibourl = text("weibourl");
    std::string facebookurl = text("facebookurl");
    std::string twitterurl = text("twitterurl");
    std::string supportemail = text("supportemail");

    std::string chartboost_id = text("chartboost_id");
    std::string chartboost_sign = text("chartboost_sign");
    std::string vungle_id = text("vungle_id");
    std::string vungle_interstitial = text("vungle_interstitial");
    std::string vungle_rewarded = text("vungle_rewarded");
    std::string ttad_app_id = text("ttad_app_id");
    std::string ttad_app_name = text("ttad_app_name");
    std::string ttad_rewarded_id = text("ttad_rewarded_id");
    std::string ttad_rewarded_name = text("ttad_rewarded_name");

    std::string fbAppID = text("fbAppID");
    std::string gamecenter_leadboard = text("gamecenter_leadboard");
    std::string shareImageUrl = text("shareImageUrl");

private:
    bool isOn(std::string_view key) const { return get(key).isSet(); }
    std::string text(std::string_view key) const { return get(key).text(); }
};

/// What reading the configuration needs, before any other service exists.
namespace mgr_cfg {

using sptools::beginWith;
using sptools::safeJsnDecode;

/// Unscrambles a scrambled file, and says nothing about a missing one.
std::optional<std::string> loadStringfromFile(const Path& path);

bool isiOS(const DeviceFacts& device);
bool isAndroid(const DeviceFacts& device);

/// Gives the function's result (true when it has none); when it throws, calls `onFailure` and gives none.
template <typename Function, typename... Args>
auto safe_call(std::string_view /*name*/, const std::function<void()>& onFailure, Function function,
               Args&&... args) {
    using Result = std::invoke_result_t<Function, Args...>;
    std::optional<std::conditional_t<std::is_void_v<Result>, bool, std::decay_t<Result>>> result;
    try {
        if constexpr (std::is_void_v<Result>) {
            function(std::forward<Args>(args)...);
            result = true;
        } else {
            result = function(std::forward<Args>(args)...);
        }
    } catch (const std::exception&) {
        if (onFailure) onFailure();
    }
    return result;
}

}  // namespace mgr_cfg
}  // namespace velmora
