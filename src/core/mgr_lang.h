#pragma once

#include "core/string_table.h"

namespace velmora {

class Engine;
class SettingsManager;
struct Host;

/// The game's strings, in the language that the player chose or else the device's.
class LanguageManager : public StringTable {
public:
    /// The setting that holds the player's choice.
    static constexpr std::string_view SETTING = "lang";

    LanguageManager(Engine& engine, const SettingsManager& mgr_settings, ResourceManager& mgr_res);

    /// Chooses the language and loads its strings over the default ones. Call it again after a new choice.
    void init();

private:
    const Host& host;
    const SettingsManager& mgr_settings;
};

}  // namespace velmora
