#pragma once

#include <map>
#include <vector>

#include "core/json.h"

namespace velmora {

class Core;

/// Another game of the makers, as the ad bar shows it.
struct AdOffer {
    std::string icon;  ///< The address of its picture.
    std::string url;
    std::string name;

    /// The picture's name in the caches directory.
    std::string iconFile() const;
};

/// The server's answer at start-up: its offers, the newest version of the game, and settings to take over.
struct AdInfo {
    static constexpr std::string_view PATH = "/ad/ad.php";
    /// The setting that holds the server's clock, in epoch seconds. It is absent until the server has told
    /// it.
    static constexpr std::string_view SERVER_TIME = "svr_time";

    /// None for anything but an object with a `list`.
    static std::optional<AdInfo> parse(std::string_view text);
    /// The address that asks for it, with what the server is told about the device and the player.
    static std::string requestAddress(Core& core);

    std::vector<AdOffer> list;
    std::optional<double> ver;
    std::string newver_url;
    std::string newver_msg;
    std::map<std::string, Value> settings;
};

}  // namespace velmora
