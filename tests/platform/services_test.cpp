/*
 * Covers the services around the game: sound channels, writing and naming files, opening links,
 * the desktop's data folder and frame pacing, random numbers and MD5. Tests that need an engine
 * use the fixture, while the others build the object under test directly. Many feed in bad input
 * and check for a quiet refusal or an exception, and that earlier data is still there.
 */
#include <gmock/gmock.h>

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/md5.h"
#include "support/test_platform.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct ServicesTest : testing::Test, TestPlatform {};

TEST_F(ServicesTest, SoundsTakeFreeChannelsAndTellHowTheyEnded) {
    Audio& audio = engine.audio;
    // The content does not matter here, only that the file exists; b.mp3 below does not and is
    // noted as missing.
    writeFile("a.mp3", "");
    const AudioClip sound = audio.loadSound("a.mp3").value();
    std::vector<bool> ends;
    const auto note = [&ends](bool completed) { ends.push_back(completed); };

    EXPECT_EQ(audio.play(*audio.loadStream("a.mp3"), {.loops = -1}), Audio::MUSIC_CHANNEL);
    EXPECT_EQ(audio.play(sound, {.onComplete = note}), 2);
    EXPECT_EQ(audio.play(sound, {.onComplete = note}), 3);
    // Fills the remaining channels, so the next sound finds none free and gets 0.
    for (int channel = 4; channel <= Audio::LAST_CHANNEL; ++channel) {
        audio.play(sound);
    }
    EXPECT_EQ(audio.play(sound), 0);

    // A paused sound does not run out: after ten seconds channel 2 has completed and reported
    // true, while channel 3 reports false only when it is stopped.
    audio.pause(3);
    wait(10s);
    EXPECT_TRUE(audio.isPlaying(Audio::MUSIC_CHANNEL));
    audio.stop(3);
    EXPECT_THAT(ends, ElementsAre(true, false));
    EXPECT_FALSE(audio.loadSound("b.mp3"));
    EXPECT_THAT(engine.missing.all(), ElementsAre("sound: b.mp3"));
}

TEST(SoundCard, PlaysTheBakedFilesAndIsSimplyAbsentWhenThereIsNone) {
    // SDL picks its driver from this variable. An unknown name means no card, and "dummy" is a
    // driver that needs no hardware.
    setenv("SDL_AUDIODRIVER", "none-at-all", 1);
    EXPECT_EQ(openSoundCard(), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto card = openSoundCard();
    const Path audio = findResources() / "res/audio";
    ASSERT_TRUE(card->start(Audio::MUSIC_CHANNEL, {audio / "m_map.mp3", true}, -1));
    // Loops without end, so it is still unfinished at the last check.
    EXPECT_TRUE(card->start(2, {audio / "s_click.mp3"}, -1));
    EXPECT_FALSE(card->start(3, {audio / "../images/coin.png"}, 0));
    card->stop(Audio::MUSIC_CHANNEL);
    EXPECT_TRUE(card->hasFinished(Audio::MUSIC_CHANNEL));
    EXPECT_FALSE(card->hasFinished(2));
}

TEST_F(ServicesTest, AFailedWriteKeepsTheOldFile) {
    const Path file = directories().documents / "save";
    ASSERT_TRUE(replaceFile(file, "old"));
    // Writes to /dev/full fail as on a full disk. The new content goes to the ".new" name first,
    // so this link makes the write fail before the old file is touched.
    std::filesystem::create_symlink("/dev/full", Path(file) += ".new");
    EXPECT_FALSE(replaceFile(file, "new"));
    EXPECT_EQ(readFile(file), "old");
    // The failed attempt must not block the next one, even with the link left under the ".new"
    // name.
    EXPECT_TRUE(replaceFile(file, "newer") && appendToFile(file, "!") && flushToDisk(file));
    EXPECT_EQ(readFile(file), "newer!");
    EXPECT_EQ(readFile(directories().documents), std::nullopt);
}

TEST_F(ServicesTest, AFileThatIsALinkIsReplacedWhereItLeadsAndALinkToNothingIsLeftAlone) {
    const Path file = directories().documents / "save";
    const Path target = directories().caches / "elsewhere/save";
    std::filesystem::create_directories(target.parent_path());
    ASSERT_TRUE(replaceFile(target, "old"));
    // A link to a link, each relative to its own folder.
    std::filesystem::create_symlink("elsewhere/save", directories().caches / "hop");
    std::filesystem::create_symlink(
        std::filesystem::relative(directories().caches / "hop", file.parent_path()), file);
    EXPECT_TRUE(replaceFile(file, "new") && flushToDisk(file));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(readFile(target), "new");
    // The temporary file stands beside the target, not beside the link, and is gone after the
    // replacement.
    EXPECT_FALSE(std::filesystem::exists(Path(target) += ".new"));

    std::filesystem::remove(target);
    EXPECT_EQ(tryReplaceFile(file, "lost"), std::errc::no_such_file_or_directory);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    // symlink_status does not follow links, so a dangling link left at this place would be noticed
    // as well.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(Path(target) += ".new")));
}

TEST_F(ServicesTest, NoNameLeadsOutOfItsDirectory) {
    for (const std::string& name :
         std::vector<std::string>{"", "/etc/passwd", "..", "a/../../b", {"a\0b", 3}}) {
        EXPECT_EQ(directories().pathFor(name), std::nullopt) << name;
    }
    // Two dots inside a longer name are not a step upwards, so this name is allowed.
    EXPECT_EQ(directories().pathFor("a/b..c", Directory::Caches), directories().caches / "a/b..c");
}

TEST_F(ServicesTest, OnlyWebAndMailLinksOpen) {
    for (const char* url : {"https://example.com/a;b", "file:///etc/passwd", "--help", "MAILTO:a@example.com",
                            "javascript:x", "http://example.com/\nx", "http"}) {
        device.openUrl(url);
    }
    // The scheme is matched in any case. A line break, an option like "--help" and a bare "http"
    // are refused along with the other schemes.
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.com/a;b", "MAILTO:a@example.com"));
}

TEST(Desktop, ADataFolderServesOneCopyAtATimeAndKeepsItsDeviceId) {
    const ScratchFolder data;
    std::string id;
    {
        const DataFolder first(data.path(), "");
        // The first folder is still held here. It is let go at the end of the block, which is why
        // the same path can be opened again below.
        EXPECT_THROW(DataFolder(data.path(), ""), std::runtime_error);
        id = DesktopDevice(first.directories).facts.deviceId;
    }
    // The temporary DataFolder lives until the whole expression is done, so the folder is held
    // while the id is read.
    EXPECT_EQ(DesktopDevice(DataFolder(data.path(), "").directories).facts.deviceId, id);
    EXPECT_THROW(DataFolder(Path("/dev/null/data"), ""), std::runtime_error);
}

TEST(Desktop, ReadsLocalesAndScreenSizes) {
    EXPECT_EQ(languageOfLocale("zh_TW.UTF-8"), "zh-TW");
    EXPECT_EQ(languageOfLocale("C.UTF-8"), "en");
    EXPECT_EQ(parseScreenSize("640x960"), (Size{640, 960}));
    for (const char* bad : {"", "640", "640x", "0x0", "-640x960", "640x960x", "100x8000", "99999999999x5"}) {
        EXPECT_THROW(parseScreenSize(bad), std::invalid_argument) << bad;
    }
}

TEST(Desktop, SixtyFramesRunInASecondOnAnyScreenAndAHoldUpIsNotRacedThrough) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        FramePacer pacer(0ms);
        int frames = 0;
        for (int refresh = 0; refresh < hertz * 10; ++refresh) {
            // Each time is worked out from the start, so rounding does not add up. At 30 Hz a
            // refresh owes two frames, at 144 Hz often none; ten seconds give 600 either way.
            frames += pacer.takeDueFrames(Millis(1s) * refresh / hertz);
        }
        EXPECT_NEAR(frames, 600, 1) << hertz;
        // After a jump of an hour only the limit is handed out. The rest is dropped, not saved up,
        // as asking again at the same time shows.
        EXPECT_EQ(pacer.takeDueFrames(1h), FramePacer::MOST_FRAMES_AT_ONCE);
        EXPECT_EQ(pacer.takeDueFrames(1h), 0);
    }
}

TEST(Random, GivesTheSameNumbersEverywhereAndReachesBothEnds) {
    Random random(0);
    // Fixed results for seed 0: a change to the generator or to how it maps onto a range shows up
    // here.
    EXPECT_EQ(random.between(0, 0xffff), 0xcdaf);
    EXPECT_EQ(random.between(0, 0xffff), 0x65f4);
    std::set<int> seen;
    for (int draw = 0; draw < 100; ++draw) {
        seen.insert(random.between(-1, 1));
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // A range whose ends are the wrong way round gives its first number.
    EXPECT_EQ(random.between(5, 4), 5);
}

TEST(Md5, MatchesTheStandardsExample) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace velmora
