#pragma once

#include "core/tinyutils_lists.h"
#include "platform/lifetime.h"

namespace velmora {

class Audio;
class Configuration;
class Engine;
class Log;
class ResourceManager;
class SettingsManager;

/// Plays one looping music and any number of sounds, as far as the player's switches allow.
class AudioManager {
public:
    /// The settings that hold the switches; 0 is off.
    static constexpr std::string_view MUSIC_SETTING = "Settings.Music";
    static constexpr std::string_view SOUND_SETTING = "Settings.Sound";

    AudioManager(Engine& engine, const Configuration& cfg, Log& log, SettingsManager& mgr_settings,
                 ResourceManager& mgr_res);

    /// Switches music and sound on for a new player, and from now on pauses while the application is
    /// suspended.
    void init();

    /// Loops "audio/m_<id>.mp3". The music that is already playing just goes on.
    void playMusic(const std::string& id);
    void stopMusic();
    void pauseMusic();
    /// False when there is no music.
    bool resumeMusic();
    /// Empty when there is none.
    const std::string& currentMusic() const { return music; }

    /// Plays "audio/s_<name>.mp3" `plays` times (0: until stopped); a unique sound never overlaps itself.
    /// Gives the channel, 0 when the play failed, none when it was skipped.
    std::optional<int> playSound(const std::string& name, int plays = 1, bool unique = false);
    void playSoundDelay(Millis delay, const std::string& name);
    void pauseSound();
    void resumeSound();
    void stopSound();

    void pauseAudio();
    void resumeAudio();
    void stopAudio();

private:
    bool isOn(std::string_view setting) const;
    void forSoundChannels(void (Audio::*operation)(int));

    Lifetime lifetime;
    Engine& engine;
    const Configuration& cfg;
    Log& log;
    SettingsManager& mgr_settings;
    ResourceManager& mgr_res;
    Ticket appEvents;
    std::string music;
    tinyutils::List<std::string> uniqueSounds;
};

}  // namespace velmora
