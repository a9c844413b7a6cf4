#pragma once

#include "core/mgr_lang.h"

namespace velmora {

/// Serves strings from tables that are named after the device's own language names, with a common set
/// ("lang/lang*.jsn") under a custom one ("lang/clang*.jsn").
class AlternateLanguageManager : public StringTable {
public:
    AlternateLanguageManager(Engine& engine, const SettingsManager& mgr_settings, ResourceManager& mgr_res);

    void init();

private:
    const Host& host;
    const SettingsManager& mgr_settings;
};

}  // namespace velmora
