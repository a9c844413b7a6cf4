/*
 * Reads the configuration file once, settles which store's column applies to the device and
 * answers each key from the kept JSON. A file that cannot be read or decoded becomes an empty
 * object, so construction still goes through.
 */
#include "core/mgr_cfg.h"

#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "platform/device.h"

namespace velmora {

namespace {

constexpr std::string_view CONFIGURATION_FILE = "res/dat/cfgex.jsn";
constexpr const char* DEFAULT_COLUMN = "default";

std::string storeOf(const DeviceFacts& device) {
    if (mgr_cfg::isiOS(device)) return "apple";
    return mgr_cfg::isAndroid(device) ? "google" : DEFAULT_COLUMN;
}

std::shared_ptr<const Json> readEntries(const Directories& directories) {
    const auto text = mgr_cfg::loadStringfromFile(directories.resource / CONFIGURATION_FILE);
    return std::make_shared<const Json>(mgr_cfg::safeJsnDecode(text.value_or("")).value_or(Json::object()));
}

}  // namespace

// The flags and texts in the header are initialised through get(), so these two members must stay
// declared before them.
Configuration::Configuration(const Directories& directories, const DeviceFacts& device)
    : targetappstore(storeOf(device)), cfgex(readEntries(directories)) {}

// A blank store column falls back to "default". An entry of type "bool" is then parsed from its
// text, and text that is no bool counts as off.
Value Configuration::get(std::string_view key) const {
    const Json& entry = json::field(*cfgex, key);
    Value chosen = json::value(entry, targetappstore);
    if (chosen.text().empty()) chosen = json::value(entry, DEFAULT_COLUMN);
    if (sptools::lowerCase(json::text(entry, "type")) != "bool") return chosen;
    return sptools::stringToBool(chosen.text()).value_or(false);
}

std::optional<std::string> mgr_cfg::loadStringfromFile(const Path& path) {
    const auto stored = readFile(path);
    if (!stored) return std::nullopt;
    return enc::fromStored(*stored);
}

bool mgr_cfg::isiOS(const DeviceFacts& device) {
    const std::string& name = device.platformName;
    return name == "iOS" || name == "iPhoneOS" || name == "iPhone OS";
}

bool mgr_cfg::isAndroid(const DeviceFacts& device) {
    return device.platformName == "Android";
}

}  // namespace velmora
