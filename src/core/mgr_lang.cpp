/*
 * Picks a language code from the player's setting or else the device, and hands it with two string
 * files to the base class. Call init() once the settings are loaded, because it reads the choice
 * at that moment.
 */
#include "core/mgr_lang.h"

#include "core/mgr_settings.h"
#include "core/tinyutils_lists.h"
#include "platform/engine.h"

namespace velmora {

namespace {

constexpr std::array SIMPLIFIED_CHINESE{
    "Chinese (Simplified, PRC)", "中文", "zh_CN", "zh-Hans_CN", "zh-CN", "zh-Hans-CN", "zh"};
constexpr std::array TRADITIONAL_CHINESE{"zh-Hant_CN", "zh-Hant_TW", "zh-Hant_HK", "zh-Hant-CN", "zh-Hant-TW",
                                         "zh-Hant-HK", "zh-HK",      "zh-TW",      "zh_t"};

// A device language in neither list falls to English: "zh-TW" gives "zh_t", while "fr" gives "en".
std::string codeFor(const std::string& deviceLanguage) {
    if (tinyutils::isInTable(SIMPLIFIED_CHINESE, deviceLanguage)) return "zh";
    return tinyutils::isInTable(TRADITIONAL_CHINESE, deviceLanguage) ? "zh_t" : "en";
}

}  // namespace

LanguageManager::LanguageManager(Engine& engine, const SettingsManager& mgr_settings,
                                 ResourceManager& mgr_res)
    : StringTable(mgr_res, engine.missing), host(engine.host), mgr_settings(mgr_settings) {}

void LanguageManager::init() {
    const Value chosen = mgr_settings.get(SETTING);
    const std::string code = chosen.isSet() ? chosen.text() : codeFor(host.device.facts.language);
    choose(code, {"lang/lang_default.jsn", "lang/lang_" + code + ".jsn"});
}

}  // namespace velmora
