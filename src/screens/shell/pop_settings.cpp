/*
 * Shows the player's settings and changes them. A switch is written to mgr_settings first and the
 * buttons are then redrawn from there, so the overlay keeps no state of its own that could differ
 * from the stored one. A change of language and a restart both leave for another screen, while
 * restoring purchases reports back here through one of two callbacks.
 */
#include "screens/shell/pop_settings.h"

#include "core/sptools_system.h"
#include "online/online.h"

namespace velmora {

void SettingsOverlay::create() {
    clickEffect = false;
    popUp("pop_settings.tui");
    hasBackdrop = true;
    updateButton();

    TuiText& player = label("lblGameCenter");
    player.setTextParams(context.online.mgr_plugin.getGCPlayerID());
    player.isVisible = sptools::isiOS(core) || sptools::isAndroid(core) || sptools::isSimulator(core);
    label("lblVer").setTextParams(core.cfg.version);

    closeOn("btnClose", slideDown(300ms));
    on("btnBGMOff", [this] { setSwitch(MUSIC, false); });
    on("btnBGMOn", [this] {
        setSwitch(MUSIC, true);
        // updateButton can stop the music but does not start it, so switching on has to start it
        // here.
        mgr_audio.playMusic("map");
    });
    on("btnSFXOff", [this] { setSwitch(SOUND, false); });
    on("btnSFXOn", [this] { setSwitch(SOUND, true); });
    on("btnCnt", [this] { chooseLanguage("zh_t"); });
    on("btnCns", [this] { chooseLanguage("zh"); });
    on("btnEn", [this] { chooseLanguage("en"); });
    on("btnRestart", [this] { askRestart(); });
    on("btnRestore", [this] { restore(); });
    onAny("btnConsole", [] {});
}

// A setting that was never stored counts as on, so a new player hears both music and sound.
bool SettingsOverlay::isOn(std::string_view key) const {
    const Value value = mgr_settings.get(key);
    return value.isNone() || value.toNumber() != 0;
}

void SettingsOverlay::updateButton() {
    const bool music = isOn(MUSIC);
    const bool sound = isOn(SOUND);
    element("btnBGMOff").isVisible = music;
    element("btnBGMOn").isVisible = !music;
    element("btnSFXOff").isVisible = sound;
    element("btnSFXOn").isVisible = !sound;
    // This runs on opening and after either switch; with the music off already it just asks for
    // silence again.
    if (!music) mgr_audio.stopMusic();
}

void SettingsOverlay::setSwitch(std::string_view key, bool on) {
    mgr_settings.set(key, on ? 1 : 0);
    updateButton();
}

void SettingsOverlay::chooseLanguage(std::string_view code) {
    mgr_settings.set(LanguageManager::SETTING, std::string(code));
    mgr_lang.init();
    // The title picks its picture and breath by language when it is created, so it is entered
    // anew.
    scenes.go("scn_mainmenu", fade(300ms));
    close(slideDown(300ms));
}

void SettingsOverlay::askRestart() {
    confirm(lifetime, mgr_lang.getString("msgbox.restart"), [this] {
        mgr_game.sync.restart();
        // The choice of language went with the rest, so the device's language speaks again.
        mgr_lang.init();
        scenes.go("scn_splash", fade(300ms));
    });
}

void SettingsOverlay::restore() {
    const auto succeeded = [this](const StoreManager::Keys&) {
        // Restored packs go straight into the settings, past the counters that the hub shows.
        refreshHub();
        notify(mgr_lang.getString("restoreSucc"));
    };
    const auto failed = [this] {
        engine.systemUi.showAlert(lifetime,
                                  {.message = mgr_lang.getString("restoreFailed"), .buttons = {"OK"}});
    };
    context.online.mgr_store.restore(lifetime, "", succeeded, failed);
}

}  // namespace velmora
