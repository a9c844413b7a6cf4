#pragma once

#include "game/mgr_game.h"
#include "ui/ui.h"
#include "widgets/hub.h"
#include "widgets/widgets.h"

namespace velmora {

/// The game's services under their well-known names, for the screens and panels that derive from this.
struct Services {
    explicit Services(Widgets& widgets) : widgets(widgets) {}

    Widgets& widgets;
    Core& core = widgets.core;
    Ui& ui = widgets.ui;
    GameManager& mgr_game = widgets.mgr_game;
    Engine& engine = core.engine;

    Scenes& scenes = engine.scenes;
    Random& random = engine.random;
    TaskEngine& te = core.te;
    SettingsManager& mgr_settings = core.mgr_settings;
    ResourceManager& mgr_res = core.mgr_res;
    LanguageManager& mgr_lang = core.mgr_lang;
    AudioManager& mgr_audio = core.mgr_audio;
    TuiManager& mgr_tui = ui.mgr_tui;
    MsgBoxManager& mgr_msgbox = ui.mgr_msgbox;
    Sprites& sprites = widgets.sprites;
    Effects& effects = widgets.effects;

    /// The device's time.
    Epoch now() const { return engine.host.wallClock.now(); }

    /// Null unless the hub is the current scene.
    Hub* hub() const { return dynamic_cast<Hub*>(scenes.current()); }
    /// Refreshes the hub's counters, if it is the current scene.
    void refreshHub() const;

    /// A message box with only an OK button.
    void notify(std::string message) const;
    /// A message box with OK and Cancel. `onOk` is dropped when its owner has gone.
    void confirm(const Lifetime& owner, std::string question, std::function<void()> onOk) const;
};

}  // namespace velmora
