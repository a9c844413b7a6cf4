/*
 * Plays music and sounds through the audio manager and looks at which clip sits on which channel.
 * Music uses channel 1 and the first sound goes to channel 2. The fixture switches error printing
 * on and writes the audio files before it starts the services.
 */
#include <fmt/format.h>

#include "core_fixture.h"

namespace velmora {
namespace {

class AudioTest : public CoreFixture {
protected:
    AudioTest() {
        switchOn({"errorprint"});
        // Empty files are enough, because the tests look at channels and timing rather than at
        // sound.
        for (const char* file : {"m_loop1", "m_loop2", "s_pop", "s_win"}) {
            writeResource(fmt::format("audio/{}.mp3", file), "");
        }
        start();
    }

    AudioManager& audio() { return core->mgr_audio; }

    std::string fileOn(int channel) const {
        const AudioClip* clip = engine.audio.clipOn(channel);
        return clip ? clip->path.stem().string() : "";
    }
};

TEST_F(AudioTest, MusicLoopsAndRestartsOnlyForAnotherId) {
    audio().playMusic("loop1");
    wait(5s);
    audio().pauseMusic();
    audio().playMusic("loop1");
    // Asking for the music that is already loaded neither restarts nor resumes it.
    EXPECT_TRUE(engine.audio.isPaused(1));
    audio().playMusic("loop2");
    EXPECT_EQ(fileOn(1), "m_loop2");

    audio().playMusic("absent");
    // A missing file still ends the previous music, which leaves nothing to resume.
    EXPECT_EQ(fileOn(1), "");
    EXPECT_FALSE(audio().resumeMusic());
    EXPECT_THAT(engine.missing.all(), testing::ElementsAre("sound: res/audio/m_absent.mp3"));
}

TEST_F(AudioTest, SwitchesStartOnAndAreHonouredAcrossStarts) {
    EXPECT_EQ(core->mgr_settings.get("Settings.Music"), 1);
    core->mgr_settings.set("Settings.Sound", 0);
    start();
    EXPECT_EQ(audio().playSound("pop"), std::nullopt);
    audio().playMusic("loop1");
    core->mgr_settings.set("Settings.Music", 0);
    audio().playMusic("loop2");
    // Switching music off keeps another track from starting, but does not stop the one already
    // playing.
    EXPECT_EQ(fileOn(1), "m_loop1");

    core->mgr_settings.set("Settings.Sound", 1);
    core->cfg.debugdisabledaudio = true;
    EXPECT_EQ(audio().playSound("pop"), std::nullopt);
}

TEST_F(AudioTest, UniqueSoundWaitsForAllItsRepeats) {
    EXPECT_EQ(audio().playSound("pop", 3, true), 2);
    // Three plays last three play times, so the sound is still busy after 2.5 and free after 3.5.
    wait(Audio::SILENT_PLAY_TIME * 2.5);
    EXPECT_EQ(audio().playSound("pop", 1, true), std::nullopt);
    wait(Audio::SILENT_PLAY_TIME);
    EXPECT_EQ(audio().playSound("pop", 1, true), 2);
}

TEST_F(AudioTest, UniqueSoundThatFoundNoChannelIsLoggedAndCanBeTriedAgain) {
    // Occupies the sound channels up to the last. A count of 0 keeps them busy even after the five
    // seconds below.
    while (audio().playSound("win", 0) != Audio::LAST_CHANNEL) {
    }
    wait(5s);
    // 0 means no channel was found, whereas an empty result means the sound was not attempted. The
    // failure must not mark the sound as playing, or the retry would be turned down.
    EXPECT_EQ(audio().playSound("pop", 2, true), 0);
    EXPECT_THAT(console.str(), testing::HasSubstr("playSound Error\tpop\t1\t"));
    audio().stopAudio();
    EXPECT_EQ(audio().playSound("pop", 2, true), 2);
}

TEST_F(AudioTest, PausesWithTheApplication) {
    audio().playMusic("loop1");
    audio().playSoundDelay(100ms, "pop");
    EXPECT_EQ(fileOn(2), "");
    wait(100ms);
    engine.send(AppEvent::Suspend);
    EXPECT_TRUE(engine.audio.isPaused(1) && engine.audio.isPaused(2));
    engine.send(AppEvent::Resume);
    EXPECT_TRUE(engine.audio.isPlaying(1) && engine.audio.isPlaying(2));
}

}  // namespace
}  // namespace velmora
