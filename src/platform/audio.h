#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/files.h"
#include "platform/lifetime.h"
#include "platform/missing.h"

namespace velmora {

/// An audio file that can be played: streamed for music, whole for a sound.
struct AudioClip {
    Path path;
    bool streamed = false;
};

/// The sound card. A streamed clip is only ever started on the music channel.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// `loops` counts the repeats after the first play; -1 repeats for ever.
    virtual bool start(int channel, const AudioClip& clip, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setVolume(int channel, double volume) = 0;
    virtual bool hasFinished(int channel) const = 0;
};

/// How a clip is played.
struct PlayOptions {
    std::optional<int> channel;  ///< None: any free channel that is not reserved.
    int loops = 0;               ///< Repeats after the first play; -1 repeats until stopped.
    std::function<void(bool completed)> onComplete;  ///< `completed` is false when it was stopped.
};

/// One music stream on channel 1 and sounds on channels 2 to 32. Without a sound card it plays silently.
class Audio {
public:
    static constexpr int MUSIC_CHANNEL = 1;
    static constexpr int FIRST_SOUND_CHANNEL = 2;
    static constexpr int LAST_CHANNEL = 32;
    /// How long one play of a sound lasts when there is no sound card to say.
    static constexpr Millis SILENT_PLAY_TIME = 500ms;

    /// `output` may be null.
    Audio(Scheduler& scheduler, const Directories& directories, Missing& missing, AudioOutput* output);

    /// These take a file of the resource directory, and note one that is not there as missing.
    std::optional<AudioClip> loadStream(std::string_view file);
    std::optional<AudioClip> loadSound(std::string_view file);

    /// Gives the channel, or 0 when the clip cannot be played.
    int play(const AudioClip& clip, PlayOptions options = {});
    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void setVolume(int channel, double volume);
    /// Keeps channels 1 to `count` for those who ask for them by number.
    void reserveChannels(int count) { reserved = count; }

    bool isActive(int channel) const { return clipOn(channel) != nullptr; }
    bool isPlaying(int channel) const { return isActive(channel) && !channels[channel]->paused; }
    bool isPaused(int channel) const { return isActive(channel) && channels[channel]->paused; }
    const AudioClip* clipOn(int channel) const;

    /// Mix with other applications' audio instead of silencing them; a desktop always does.
    bool ambient = false;

private:
    struct Play {
        AudioClip clip;
        PlayOptions options;
        Millis played{};
        bool paused = false;
    };

    std::optional<AudioClip> load(std::string_view file, bool streamed);
    int freeChannel() const;
    void setPaused(int channel, bool paused);
    bool hasFinished(int channel) const;
    void update();
    void release(int channel, bool completed);

    Lifetime lifetime;
    const Directories& directories;
    Missing& missing;
    AudioOutput* output;
    int reserved = 0;
    std::array<std::optional<Play>, LAST_CHANNEL + 1> channels;
};

}  // namespace velmora
