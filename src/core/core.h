#pragma once

#include "core/cloud_transport.h"
#include "core/log.h"
#include "core/mgr_audio.h"
#include "core/mgr_cfg.h"
#include "core/mgr_lang.h"
#include "core/mgr_res.h"
#include "core/mgr_settings.h"
#include "core/sptools_widgets.h"
#include "core/taskengine.h"
#include "platform/engine.h"

namespace velmora {

/// The services that everything else in the game stands on. Start-up calls `init` on those that have one.
class Core {
public:
    /// The address that stands for the server inside the game itself.
    static constexpr std::string_view BUILTIN_SERVER = "builtin://velmora";

    /// An empty `serverAddress` means the one that the build was given, or else `BUILTIN_SERVER`.
    explicit Core(Engine& engine, std::string_view serverAddress = "");
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    Engine& engine;
    /// For what lasts the whole run.
    Lifetime lifetime;
    /// The scheme and host to put before the server's paths.
    const std::string server;

    Configuration cfg;
    Log log;
    SettingsManager mgr_settings;
    ResourceManager mgr_res;
    LanguageManager mgr_lang;
    AudioManager mgr_audio;
    TaskEngine te;
    CloudTransport cloud;
    sptools::ButtonTracker buttons;

    /// Makes the game quick and rich for testing by hand. It is off at every start.
    bool TEST_MODE = false;
};

}  // namespace velmora
