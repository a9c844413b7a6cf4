/*
 * Takes the settings through restarts, failed saves, damaged files and cloud copies, and checks
 * the bytes on disk as well as what the getters return. Each start() acts as a launch of the game:
 * it loads the file, or falls back to a spare copy when the file is unreadable. A folder put where
 * a save writes its new file makes the save fail and leaves the old file alone. Unreadable files
 * are kept under rising numbers, so tests can compare them byte for byte.
 */
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "core_fixture.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class SettingsTest : public CoreFixture {
protected:
    SettingsTest() { switchOn({"errorlog"}); }

    SettingsManager& settings() { return core->mgr_settings; }
    Path file() const { return document("settings.jsn"); }
    Path tempCopy() const { return directories().temporary / "settings.jsn"; }
    // Reads the disk and not the manager's memory, so a check made through it also proves that the
    // value was saved.
    Json saved() const { return Json::parse(enc::fromStored(readFile(file()).value())); }
    /// A folder in the place of the file that a save writes first.
    Path obstacle() const { return document("settings.jsn.new"); }
};

TEST_F(SettingsTest, FirstStartWritesTheStoredForm) {
    Core fresh(engine);
    fresh.mgr_settings.init();
    // The layout counts to the byte: keys in alphabetical order, CR LF between entries, and both
    // counters at 1 after the first launch.
    EXPECT_EQ(readFile(file()),
              "{\"key\":\"" + device.facts.deviceId + "\",\r\n\"launchTimes\":1,\r\n\"sync_ver\":1}");
}

TEST_F(SettingsTest, ValuesSurviveARestartScrambledUnlessDebugging) {
    switchOn({"settings_compressed"});
    start();
    settings().set("bag", "a,b#\"菇\",|");
    settings().set("ratio", 2.5);
    settings().setJson("nested", Json::parse(R"({"list":[1,2]})"));
    settings().set("gone", 1);
    // Setting an empty value removes the key; it does not store a null.
    settings().set("gone", {});
    EXPECT_THAT(readFile(file()).value(), StartsWith("nz"));

    switchOn({"settings_compressed", "debug"});
    // The file is still scrambled at this point, so this start has to read one form and write the
    // other.
    start();
    EXPECT_THAT(readFile(file()).value(), StartsWith("{"));
    EXPECT_EQ(settings().getStr("bag"), "a,b#\"菇\",|");
    EXPECT_EQ(settings().getInt("ratio"), 2.5);
    EXPECT_EQ(settings().getJson("nested")["list"][1], 2);
    EXPECT_FALSE(saved().contains("gone"));
    EXPECT_EQ(settings().getInt("launchTimes"), 2);

    settings().clear();
    // clear() reaches the disk at once, keeps the device key and begins the count of saves again
    // at 1.
    EXPECT_EQ(saved(), (Json{{"key", device.facts.deviceId}, {"sync_ver", 1}}));
}

TEST_F(SettingsTest, GettersConvert) {
    start();
    // Each row holds the stored value and what getInt, getBool and getStr make of it. A text is
    // not judged by its number: "12" gives 12 but false. NAN reads as 0 in both number and text.
    const std::tuple<Value, double, bool, std::string> cases[] = {
        {{}, 0, false, ""},         {2, 2, true, "2"},       {-1, -1, false, "-1"},
        {"12", 12, false, "12"},    {true, 0, true, "true"}, {"True", 0, true, "True"},
        {"tRuE", 0, false, "tRuE"}, {NAN, 0, false, "0"}};
    for (const auto& [value, number, flag, text] : cases) {
        settings().set("k", value);
        EXPECT_EQ(std::tuple(settings().getInt("k"), settings().getBool("k"), settings().getStr("k")),
                  std::tie(number, flag, text));
    }
    settings().setInt("k", "12");
    settings().decInt("k");
    // setInt does not take the text "12" for 12 as getInt does, or 11 would be saved here.
    EXPECT_EQ(saved()["k"], -1);
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldFileAndIsMadeUpForOnSuspend) {
    start();
    settings().set("coin", 5);
    const auto before = readFile(file());
    const double saves = settings().getInt("sync_ver");

    std::filesystem::create_directory(obstacle());
    settings().set("coin", 9);
    EXPECT_EQ(readFile(file()), before);
    // sync_ver counts only the saves that reached the disk, even though coin is already 9 in
    // memory.
    EXPECT_EQ(settings().getInt("sync_ver"), saves);
    EXPECT_THAT(readFile(document("error.log")).value(), HasSubstr("Cannot save"));

    std::filesystem::remove(obstacle());
    // Nothing is set again, so it is the suspend alone that writes the 9 left in memory.
    engine.send(AppEvent::Suspend);
    EXPECT_EQ(saved()["coin"], 9);
}

TEST_F(SettingsTest, EachUnreadableFileIsKeptAndTheLastGoodOneUsed) {
    start();
    settings().set("coin", 5);
    // By this start the file holds coin 5, so the copy that later rounds fall back to has the coin
    // in it.
    start();

    int count = 0;
    // A document that decodes but holds no device key or no count of saves is none that the game saved.
    for (const std::string& damaged :
         {std::string("{\"coin\":"), std::string(), std::string("[]"), "nz" + std::string(40, '\0'),
          std::string(100'000, '['), std::string("{}"), std::string(R"({"sync_ver":3,"coin":1})"),
          std::string(R"({"key":"k","coin":1})"), std::string(R"({"key":"k","sync_ver":-3})")}) {
        // The cases range from cut off text and an empty file to 100'000 open brackets, where code
        // that recurses once per level could run out of stack.
        replaceFile(file(), damaged);
        start();
        EXPECT_EQ(saved()["coin"], 5);
        // The number rises from 1 to 9 over the rounds, so no kept file replaces an earlier one.
        EXPECT_EQ(readFile(document("settings.jsn.damaged-" + std::to_string(++count))), damaged);
    }
}

TEST_F(SettingsTest, RecoveryHoldsEvenWhenNothingCanBeWritten) {
    start();
    settings().set("coin", 5);
    start();
    replaceFile(file(), "?");
    std::filesystem::create_directory(obstacle());
    start();
    // The start before this one recovered the settings but could not save them. It must not use up
    // the only good copy in doing so, or the coin would be lost here.
    start();
    EXPECT_EQ(settings().getInt("coin"), 5);
}

TEST_F(SettingsTest, UnreadableFileWithoutASpareStartsAfresh) {
    int count = 0;
    for (const std::string damaged : {"?", "{}"}) {
        replaceFile(file(), damaged);
        // The start of the first round may leave a spare behind, which would rescue the second.
        // Removing a file that does not exist is no error, so the first round needs no check.
        std::filesystem::remove(document("settings.jsn.good"));
        Core fresh(engine);
        fresh.mgr_settings.init();
        // One more than after a plain first start, which leaves the count at 1.
        EXPECT_EQ(saved()["sync_ver"], 2);
        EXPECT_EQ(readFile(document("settings.jsn.damaged-" + std::to_string(++count))), damaged);
    }
}

TEST_F(SettingsTest, LoadFromKeepsTheDocumentOnlyForAFileThatDoesNotDecode) {
    start();
    settings().set("coin", 5);
    ASSERT_TRUE(settings().saveTo("slot.jsn"));
    // 7 is valid JSON but not an object, and that counts as not decoding.
    replaceFile(document("bad.jsn"), "7");
    EXPECT_FALSE(settings().loadFrom("bad.jsn"));
    EXPECT_EQ(settings().getInt("coin"), 5);
    // An absent file also returns false but empties the document, so the result alone does not
    // tell whether the old values are still there.
    EXPECT_FALSE(settings().loadFrom("absent.jsn"));
    EXPECT_TRUE(settings().get("coin").isNone());
    EXPECT_TRUE(settings().loadFrom("slot.jsn"));
    EXPECT_EQ(settings().getInt("coin"), 5);
}

TEST_F(SettingsTest, CloudCopyIsPlainAndDoesNotCountAsASave) {
    switchOn({"settings_compressed"});
    start();
    ASSERT_TRUE(settings().saveToTemp());
    // Equality covers sync_ver too: had the copy counted as a save, its number would be one ahead
    // of the file's.
    EXPECT_EQ(Json::parse(readFile(tempCopy()).value()), saved());
}

TEST_F(SettingsTest, OnlyACloudCopyThatIsASaveOfTheGameIsReadAndEveryOtherIsKeptBesideTheSave) {
    // A copy needs a device key and a sync_ver that is a whole number, not negative and within
    // range, so 11.5, "11", [11], -1 and 1e300 all fail. The last case is well-formed JSON and is
    // refused for its 200 nested levels.
    const std::pair<std::string, bool> cases[] = {
        {R"({"key":"k","sync_ver":11,"coin":9,"remote_update":"gem:1|"})", true},
        {enc::toStored(R"({"key":"k","sync_ver":11,"coin":9})"), true},
        {R"({"sync_ver":11,"coin":9,"remote_update":"gem:1|"})", false},
        {R"({"key":"k","coin":9})", false},
        {"<html>", false},
        {R"({"key":"k","sync_ver":11,"coin":9,"remote_update":"gem:1|")", false},
        {R"({"key":"k","sync_ver":1e300,"coin":9})", false},
        {R"({"key":"k","sync_ver":-1,"coin":9})", false},
        {R"({"key":"k","sync_ver":11.5,"coin":9})", false},
        {R"({"key":"k","sync_ver":"11","coin":9})", false},
        {R"({"key":"k","sync_ver":[11],"coin":9})", false},
        {R"({"key":"k","sync_ver":11,"coin":9,"deep":)" + std::string(200, '[') + std::string(200, ']') + "}",
         false},
    };
    start();
    const auto untouched = readFile(file());
    int kept = 0;
    for (const auto& [copy, readable] : cases) {
        replaceFile(tempCopy(), copy);
        const auto taken = settings().takeTemp();
        EXPECT_EQ(taken.has_value(), readable) << copy;
        if (taken) {
            EXPECT_EQ(json::number(*taken->document, "coin"), 9);
            // The text is handed over just as it was found, still scrambled in the second case.
            EXPECT_EQ(taken->stored, copy);
        } else {
            EXPECT_EQ(readFile(document("settings.jsn.cloud.damaged-" + std::to_string(++kept))), copy);
        }
        // The temporary copy is gone after either outcome, so no copy is taken twice.
        EXPECT_FALSE(isFile(tempCopy()));
    }
    // Taking a copy only hands it to the caller; the save on disk does not change.
    EXPECT_EQ(readFile(file()), untouched);
    EXPECT_FALSE(settings().takeTemp()) << "no copy at all";
}

}  // namespace
}  // namespace velmora
