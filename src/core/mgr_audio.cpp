/*
 * Drives the engine's audio so that music loops on a channel of its own while sounds use the
 * others. Each start asks the player's switch first and then the resource manager for the clip; an
 * off switch or a missing clip ends the call quietly. `music` tells a new request from a repeated
 * one, and `uniqueSounds` holds the names that a unique request must wait for. Call init() before
 * playing, as it reserves the music channel and ties pausing to the application's suspend and
 * resume.
 */
#include "core/mgr_audio.h"

#include "core/log.h"
#include "core/mgr_cfg.h"
#include "core/mgr_res.h"
#include "core/mgr_settings.h"
#include "platform/engine.h"

namespace velmora {

namespace {
constexpr int REPEAT_FOR_EVER = -1;
}

AudioManager::AudioManager(Engine& engine, const Configuration& cfg, Log& log, SettingsManager& mgr_settings,
                           ResourceManager& mgr_res)
    : lifetime(engine.scheduler),
      engine(engine),
      cfg(cfg),
      log(log),
      mgr_settings(mgr_settings),
      mgr_res(mgr_res) {}

void AudioManager::init() {
    stopMusic();
    for (const std::string_view setting : {SOUND_SETTING, MUSIC_SETTING}) {
        // Only a missing switch is written, so a 0 that the player stored survives the next start.
        if (mgr_settings.get(setting).isNone()) mgr_settings.set(setting, 1);
    }
    engine.audio.ambient = true;
    engine.audio.reserveChannels(Audio::MUSIC_CHANNEL);

    // Dropping the old connection first lets init() run again without handling each event twice.
    appEvents.cancel();
    appEvents = engine.appEvents.connect(lifetime, [this](AppEvent event) {
        if (event == AppEvent::Suspend) pauseAudio();
        if (event == AppEvent::Resume) resumeAudio();
    });
}

bool AudioManager::isOn(std::string_view setting) const {
    return !cfg.debugdisabledaudio && mgr_settings.get(setting) != 0;
}

void AudioManager::playMusic(const std::string& id) {
    if (!isOn(MUSIC_SETTING) || id == music) return;
    // Stopping comes before loading, so a new id whose file is missing leaves silence and no
    // current music.
    stopMusic();
    const auto stream = mgr_res.loadStream("audio/m_" + id + ".mp3");
    if (!stream) return;
    music = id;
    if (engine.audio.play(*stream, {.channel = Audio::MUSIC_CHANNEL, .loops = REPEAT_FOR_EVER}) == 0) {
        log.error({"playMusic Error", id});
    }
}

void AudioManager::stopMusic() {
    engine.audio.stop(Audio::MUSIC_CHANNEL);
    music.clear();
}

void AudioManager::pauseMusic() {
    engine.audio.pause(Audio::MUSIC_CHANNEL);
}

bool AudioManager::resumeMusic() {
    if (music.empty()) return false;
    engine.audio.resume(Audio::MUSIC_CHANNEL);
    return true;
}

std::optional<int> AudioManager::playSound(const std::string& name, int plays, bool unique) {
    if (!isOn(SOUND_SETTING) || (unique && uniqueSounds.checkExists(name))) return std::nullopt;
    const auto sound = mgr_res.loadSound("audio/s_" + name + ".mp3");
    if (!sound) return std::nullopt;

    // The engine counts repeats after the first play: 1 play gives 0, 3 give 2, and 0 or less
    // gives -1, which is endless.
    const int repeats = std::max(plays, 0) - 1;
    const auto release = [this, name](bool /*completed*/) {
        uniqueSounds.remove(uniqueSounds.indexOf(name));
    };
    const int channel = engine.audio.play(*sound, {.loops = repeats, .onComplete = lifetime.guard(release)});
    if (channel == 0) {
        log.error({"playSound Error", name, repeats});
    } else if (unique) {
        // Only now: a play that never began never completes, and would silence the name for good.
        uniqueSounds.add(name);
    }
    return channel;
}

// The name is copied into the callback, as the caller's string may be gone when the delay ends.
// The sound switch is asked at that moment, not now.
void AudioManager::playSoundDelay(Millis delay, const std::string& name) {
    lifetime.after(delay, [this, name] { playSound(name); });
}

void AudioManager::forSoundChannels(void (Audio::*operation)(int)) {
    for (int channel = Audio::FIRST_SOUND_CHANNEL; channel <= Audio::LAST_CHANNEL; ++channel) {
        (engine.audio.*operation)(channel);
    }
}

void AudioManager::pauseSound() {
    forSoundChannels(&Audio::pause);
}

void AudioManager::resumeSound() {
    forSoundChannels(&Audio::resume);
}

void AudioManager::stopSound() {
    forSoundChannels(&Audio::stop);
}

void AudioManager::pauseAudio() {
    pauseSound();
    pauseMusic();
}

void AudioManager::resumeAudio() {
    resumeSound();
    resumeMusic();
}

void AudioManager::stopAudio() {
    stopSound();
    stopMusic();
}

}  // namespace velmora
