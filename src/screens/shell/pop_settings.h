#pragma once

#include "screens/screen.h"

namespace velmora {

/// Music and sound on or off, the language, a new game, restoring purchases, the player id and the version.
class SettingsOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    static constexpr std::string_view MUSIC = "Settings.Music";
    static constexpr std::string_view SOUND = "Settings.Sound";

private:
    void create() override;
    /// Shows, for music and for sound, the one button that changes it.
    void updateButton();
    void setSwitch(std::string_view key, bool on);
    void chooseLanguage(std::string_view code);
    void askRestart();
    void restore();

    bool isOn(std::string_view key) const;
};

}  // namespace velmora
