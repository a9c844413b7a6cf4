/*
 * Turns the stored choice or the device's language name into a file suffix and asks the base class
 * for four tables. Unlike LanguageManager, it passes a stored choice through the name lists too,
 * and keeps an unlisted name instead of falling back to English.
 */
#include "core/mgr_langbak.h"

#include <ostream>

#include "core/mgr_settings.h"
#include "core/sptools_text.h"
#include "core/tinyutils_lists.h"
#include "platform/engine.h"

namespace velmora {

namespace {
constexpr std::array SIMPLIFIED_NAMES{"Chinese (Simplified, PRC)", "zh_CN", "zh-Hans_CN", "zh-Hans-CN"};
constexpr std::array TRADITIONAL_NAMES{"zh-Hant-HK", "zh-Hant-CN", "zh-Hant_CN", "zh-Hant_HK"};
}  // namespace

AlternateLanguageManager::AlternateLanguageManager(Engine& engine, const SettingsManager& mgr_settings,
                                                   ResourceManager& mgr_res)
    : StringTable(mgr_res, engine.missing), host(engine.host), mgr_settings(mgr_settings) {}

void AlternateLanguageManager::init() {
    const Value chosen = mgr_settings.get(LanguageManager::SETTING);
    std::string name = chosen.isSet() ? chosen.text() : host.device.facts.language;
    if (name.empty()) name = "en";
    // Captures by reference, so the second call prints the name after the lists have changed it.
    const auto announce = [&] { host.console << "current lang\t" << name << '\n'; };

    announce();
    if (tinyutils::isInTable(SIMPLIFIED_NAMES, name)) name = "zh";
    if (tinyutils::isInTable(TRADITIONAL_NAMES, name)) name = "zh-Hant_CN";
    announce();

    // The file names are in lower case: "zh-Hant_HK" has become "zh-Hant_CN" above and ends in
    // "lang/lang_zh-hant_cn.jsn".
    const std::string code = sptools::lowerCase(name);
    choose(code,
           {"lang/lang.jsn", "lang/clang.jsn", "lang/lang_" + code + ".jsn", "lang/clang_" + code + ".jsn"});
}

}  // namespace velmora
