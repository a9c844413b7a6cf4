/*
 * Turns the server's JSON document into an AdInfo and composes the address that asks for it.
 * Parsing keeps the offers and version news in fields of their own, and gathers the plain
 * top-level fields as settings for AdsManager to copy. The address carries facts about the device,
 * the player's settings and a random tail.
 */
#include "online/ad_info.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/core.h"
#include "online/mgr_store.h"
#include "platform/md5.h"

namespace velmora {

namespace {

constexpr int LARGEST_CACHE_BUSTER = 10000;

// Takes text and number fields alone, so the offers' array is passed over, as are JSON's own true
// and false. Fields that also have a member in AdInfo, such as ver, are not left out.
std::map<std::string, Value> settingsOf(const Json& document) {
    std::map<std::string, Value> settings;
    for (const auto& [name, field] : document.items()) {
        // The count of saves decides which copy of the game wins a login: the server must not move it.
        const bool isOwn = name == LanguageManager::SETTING || name == SettingsManager::SAVE_COUNT;
        if (isOwn || (!field.is_string() && !field.is_number())) continue;
        const Value value = json::toValue(field);
        // Text that reads as a flag is stored as a boolean. AdsManager later compares kinds, so
        // this decides whether the value may replace a stored one.
        const auto flag = sptools::stringToBool(value.text());
        settings[name] = flag ? Value(*flag) : value;
    }
    return settings;
}

std::string queryValue(const Value& value) {
    std::string text = value.text();
    // Spaces, line breaks and commas are dropped, not encoded: "a b,c" is sent as "abc".
    std::erase_if(text, [](char c) { return c == ' ' || c == '\r' || c == '\n' || c == ','; });
    return percentEncode(text);
}

}  // namespace

std::string AdOffer::iconFile() const {
    // Must stay the same digest that downloadFiletoCache uses for an empty name; otherwise fetched
    // icons would never be found.
    return md5(icon);
}

std::optional<AdInfo> AdInfo::parse(std::string_view text) {
    const auto document = json::decode(text);
    if (!document || !json::field(*document, "list").is_array()) return std::nullopt;

    // A version that is no number leaves ver empty, and no update is then offered.
    AdInfo info{.ver = json::value(*document, "ver").number(),
                .newver_url = json::text(*document, "newver_url"),
                .newver_msg = json::text(*document, "newver_msg"),
                .settings = settingsOf(*document)};
    // Every entry keeps its place, even an incomplete one, because the ad bar finds this game's
    // own entry by its index.
    for (const Json& offer : json::list(*document, "list")) {
        info.list.push_back({json::text(offer, "icon"), json::text(offer, "url"), json::text(offer, "name")});
    }
    return info;
}

std::string AdInfo::requestAddress(Core& core) {
    const DeviceFacts& device = core.engine.host.device.facts;
    const SettingsManager& settings = core.mgr_settings;
    // The language is cut at its first hyphen, so "en-US" is sent as "en"; without a hyphen the
    // whole text is sent.
    const std::vector<std::pair<std::string_view, Value>> query{
        {"pid", Value(core.cfg.productid).toNumber()},
        {"ver", core.cfg.ver},
        {"device_id", device.deviceId},
        {"os", device.platformName},
        {"dv", fmt::format("{}[{}]", device.architecture, device.model)},
        {"sw", core.engine.display.contentWidth()},
        {"sh", core.engine.display.contentHeight()},
        {"lang", device.language.substr(0, device.language.find('-'))},
        {"paid", settings.getBool(StoreManager::PAID_USER)},
        {"launchTimes", settings.getInt("launchTimes")},
        {"jb", 0},
        {"gcid", settings.get("gameCenterID")},
        {"extra", settings.get("info.extra")}};

    std::string address = fmt::format("{}{}?", core.server, PATH);
    for (const auto& [key, value] : query) {
        address += fmt::format("{}={}&", key, queryValue(value));
    }
    // The number follows the last "&" without a key. It makes repeated requests differ, so that a
    // cache on the way is unlikely to answer with an old document.
    return address + std::to_string(core.engine.random.between(1, LARGEST_CACHE_BUSTER));
}

}  // namespace velmora
