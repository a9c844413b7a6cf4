/*
 * Keeps a slot for each channel with what plays there, and passes the changes on to the sound card
 * if there is one. `play` fills a slot; `stop` and the frame update empty it through `release`,
 * which tells the owner how the play ended. Without a card, the time counted frame by frame
 * decides when a play is over.
 */
#include "platform/audio.h"

#include <algorithm>

namespace velmora {

namespace {

// Channels start at 1, so 0 can mean "not played" and slot 0 of the array stays empty.
bool isChannel(int channel) {
    return channel >= Audio::MUSIC_CHANNEL && channel <= Audio::LAST_CHANNEL;
}

}  // namespace

Audio::Audio(Scheduler& scheduler, const Directories& directories, Missing& missing, AudioOutput* output)
    : lifetime(scheduler), directories(directories), missing(missing), output(output) {
    lifetime.eachFrame([this] { update(); });
}

std::optional<AudioClip> Audio::loadStream(std::string_view file) {
    return load(file, true);
}

std::optional<AudioClip> Audio::loadSound(std::string_view file) {
    return load(file, false);
}

std::optional<AudioClip> Audio::load(std::string_view file, bool streamed) {
    const auto path = directories.pathFor(file);
    if (path && isFile(*path)) return AudioClip{*path, streamed};
    missing.report("sound", file);
    return std::nullopt;
}

int Audio::play(const AudioClip& clip, PlayOptions options) {
    // When no channel is free this is 0, which `isChannel` turns down below.
    const int channel = options.channel.value_or(clip.streamed ? MUSIC_CHANNEL : freeChannel());
    const bool fits = isChannel(channel) && clip.streamed == (channel == MUSIC_CHANNEL);
    if (!fits || isActive(channel)) return 0;
    // The card is asked before the slot is filled, so a refused start leaves the channel free and
    // never calls `onComplete`.
    if (output && !output->start(channel, clip, options.loops)) return 0;
    channels[channel] = Play{clip, std::move(options)};
    return channel;
}

void Audio::stop(int channel) {
    if (!isActive(channel)) return;
    if (output) output->stop(channel);
    release(channel, false);
}

void Audio::pause(int channel) {
    setPaused(channel, true);
}

void Audio::resume(int channel) {
    setPaused(channel, false);
}

void Audio::setVolume(int channel, double volume) {
    // Works on an idle channel too; the volume goes straight to the card and is not kept here.
    if (output && isChannel(channel)) output->setVolume(channel, std::clamp(volume, 0.0, 1.0));
}

const AudioClip* Audio::clipOn(int channel) const {
    return isChannel(channel) && channels[channel] ? &channels[channel]->clip : nullptr;
}

int Audio::freeChannel() const {
    // With 4 channels reserved the search starts at 5; with none or one it starts at 2, clear of
    // the music.
    for (int channel = std::max(FIRST_SOUND_CHANNEL, reserved + 1); channel <= LAST_CHANNEL; ++channel) {
        if (!isActive(channel)) return channel;
    }
    return 0;
}

void Audio::setPaused(int channel, bool paused) {
    if (!isActive(channel)) return;
    channels[channel]->paused = paused;
    if (output) output->setPaused(channel, paused);
}

bool Audio::hasFinished(int channel) const {
    if (output) return output->hasFinished(channel);
    const Play& play = *channels[channel];
    // Two repeats make three plays, so the clip ends after 3 x 500 = 1500 ms. A negative count
    // never ends.
    return play.options.loops >= 0 && play.played >= SILENT_PLAY_TIME * (play.options.loops + 1.0);
}

void Audio::update() {
    for (int channel = MUSIC_CHANNEL; channel <= LAST_CHANNEL; ++channel) {
        // A paused clip is passed over, so its silent play time stands still.
        if (!isPlaying(channel)) continue;
        channels[channel]->played += FRAME_TIME;
        if (hasFinished(channel)) release(channel, true);
    }
}

void Audio::release(int channel, bool completed) {
    // The callback is moved out and the slot emptied before the call, so the callback can start a
    // new clip on this same channel.
    const auto onComplete = std::move(channels[channel]->options.onComplete);
    channels[channel].reset();
    if (onComplete) onComplete(completed);
}

}  // namespace velmora
