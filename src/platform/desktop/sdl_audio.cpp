#include "platform/desktop/sdl_audio.h"

#include <SDL_mixer.h>

#include <map>

#include "platform/desktop/sdl_support.h"

namespace velmora {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;

/// Plays through SDL_mixer, whose one music stream stands for the music channel.
class SdlAudio final : public AudioOutput {
public:
    SdlAudio() { Mix_AllocateChannels(Audio::LAST_CHANNEL + 1); }

    ~SdlAudio() override {
        music.reset();
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool start(int channel, const AudioClip& clip, int loops) override {
        if (isMusic(channel)) {
            music.reset(Mix_LoadMUS(clip.path.c_str()));
            return music && Mix_PlayMusic(music.get(), loops < 0 ? -1 : loops + 1) == 0;
        }
        // Sounds are few and short; keeping them spares a cascade a dozen decodings in one frame.
        auto& sound = sounds[clip.path];
        if (!sound) sound.reset(Mix_LoadWAV(clip.path.c_str()));
        return sound && Mix_PlayChannel(channel, sound.get(), loops) == channel;
    }

    void stop(int channel) override {
        if (isMusic(channel)) {
            music.reset();
        } else {
            Mix_HaltChannel(channel);
        }
    }

    void setPaused(int channel, bool paused) override {
        if (isMusic(channel)) {
            paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        } else {
            paused ? Mix_Pause(channel) : Mix_Resume(channel);
        }
    }

    void setVolume(int channel, double volume) override {
        const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        isMusic(channel) ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
    }

    bool hasFinished(int channel) const override {
        return (isMusic(channel) ? Mix_PlayingMusic() : Mix_Playing(channel)) == 0;
    }

private:
    static bool isMusic(int channel) { return channel == Audio::MUSIC_CHANNEL; }

    std::unique_ptr<Mix_Music, FreedBy<Mix_FreeMusic>> music;
    std::map<Path, std::unique_ptr<Mix_Chunk, FreedBy<Mix_FreeChunk>>> sounds;
};

}  // namespace

std::unique_ptr<AudioOutput> openSoundCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Without a card the audio system stays up until SDL_Quit: quitting it waits for its watch on the
    // devices, which wakes only every tenth of a second, and would hold back the first frame by as much.
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) return nullptr;
    return std::make_unique<SdlAudio>();
}

}  // namespace velmora
