/*
 * Checks how the configuration is read, how guarded calls treat exceptions, and what the logs
 * write under which switches. Configuration files are written first and read when the services
 * start or a Configuration is built. Platform facts may change later and take effect without
 * another start. Log tests compare both the console text and the files in the documents folder.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "core/sptools.h"
#include "core_fixture.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

using ConfigurationTest = CoreFixture;

TEST_F(ConfigurationTest, TakesTheStoresColumnFromAPlainOrScrambledFile) {
    const std::string plain =
        "\xEF\xBB\xBF"
        R"({
        "version": {"apple": "", "google": "A", "default": "B", "type": "string"},
        "debug": {"apple": "TRUE", "google": "yes", "default": "false", "type": "Bool"},
        "ver": {"apple": "", "google": "", "default": 109, "type": "number"}})";
    // An empty entry in the store's column falls back to the default, so Apple gets version B and
    // Google gets A. "TRUE" counts as true whatever its case, but "yes" does not.
    const std::tuple<std::string, std::string, std::string, bool> cases[] = {
        {"iPhone OS", "apple", "B", true},
        {"Android", "google", "A", false},
        {"Linux", "default", "B", false}};
    // The plain and the scrambled form must give the same configuration.
    for (const std::string& stored : {plain, enc::toStored(plain)}) {
        writeResource("dat/cfgex.jsn", stored);
        for (const auto& [platform, store, version, debug] : cases) {
            const Configuration cfg(directories(), {.platformName = platform});
            EXPECT_EQ(std::tie(cfg.targetappstore, cfg.version, cfg.debug), std::tie(store, version, debug));
            EXPECT_EQ(cfg.get("ver"), 109);
        }
    }
}

TEST_F(ConfigurationTest, DamagedFileLeavesEverythingOff) {
    // The three texts are broken JSON, a root that is not an object, and fields of the wrong type.
    // None may throw, and the values stay off or empty.
    for (const char* text : {"{", "[1]", R"({"settings_compressed": 3, "version": {"default": []}})"}) {
        writeResource("dat/cfgex.jsn", text);
        const Configuration cfg(directories(), device.facts);
        EXPECT_FALSE(cfg.settings_compressed) << text;
        EXPECT_EQ(cfg.version, "") << text;
    }
}

TEST_F(ConfigurationTest, OnlyASimulatorPretendsToBeIos) {
    switchOn({"simulatorpretendios"});
    start();
    EXPECT_TRUE(sptools::isiOS(*core));
    EXPECT_FALSE(sptools::isRealiOS(*core));
    // The same running core changes its answer, so the environment is looked up at the time of the
    // call.
    device.facts.environment = "device";
    EXPECT_FALSE(sptools::isiOS(*core));
}

TEST(SafeCall, OnlyTheConfigurationsOwnCatches) {
    const std::function<int(int)> half = [](int n) {
        return n % 2 ? throw std::runtime_error("odd") : n / 2;
    };
    int failures = 0;
    const auto count = [&] { ++failures; };
    EXPECT_EQ(mgr_cfg::safe_call("half", count, half, 4), 2);
    EXPECT_EQ(mgr_cfg::safe_call("half", count, half, 3), std::nullopt);
    // This variant lets the exception through without calling the failure handler. An absent
    // function gives an empty result and is no failure either, which is why the count ends at 1.
    EXPECT_THROW(sptools::safe_call("half", count, half, 3), std::runtime_error);
    EXPECT_EQ(sptools::safe_call("absent", count, std::function<int()>()), std::nullopt);
    EXPECT_EQ(failures, 1);
}

TEST(ShippedConfiguration, ScramblesSavesAndHasDebuggingOff) {
    const TestCore rig({.shippedResources = true});
    EXPECT_THAT(readFile(rig.directories().documents / "settings.jsn").value(), testing::StartsWith("nz"));
    EXPECT_FALSE(rig.core.cfg.debug || rig.core.cfg.debugfps || rig.core.cfg.debugdisabledaudio);
    EXPECT_TRUE(textToNumber(rig.core.cfg.productid));
}

using LogTest = CoreFixture;

// The debuglog switch does nothing by itself: without debug, no debug file appears.
TEST_F(LogTest, WritesNothingUnlessSwitchedOn) {
    switchOn({"debuglog"});
    start();
    core->log.error({"lost"});
    EXPECT_THAT(console.str(), Not(HasSubstr("lost")));
    EXPECT_FALSE(isFile(document("error.log")) || isFile(document("debug.log")));
}

TEST_F(LogTest, ErrorsNameTheirLineAndAnnounceTheirFileOnce) {
    switchOn({"errorprint", "errorlog"});
    start();
    // Drops what starting has printed, because the check below compares the beginning of the
    // console text.
    console.str("");
    // The two calls have to follow directly, without a line in between, since the expected line
    // numbers are counted from here.
    const int line = __LINE__ + 1;
    core->log.error({"a", std::nullopt, 3, std::nullopt});
    core->log.error({true, Json{{"k", "v"}}});

    // The source file is named before the first error and not again for the second. An empty value
    // prints as "none", but one at the end is dropped. The console shows a JSON object as "table",
    // while the log file spells out its content.
    EXPECT_THAT(console.str(),
                testing::StartsWith(fmt::format(
                    "\nmgr_cfg_test.cpp\nLine{}: a\tnone\t3\t\nLine{}: true\ttable", line, line + 1)));
    EXPECT_THAT(readFile(document("error.log")).value(),
                MatchesRegex("... ... .. ..:..:.. .... Line:[0-9]+: a\tnone\t3\t\r\n.*=> \"v\".*\t\r\n"));
}

TEST_F(LogTest, DebugLogStartsAfreshAndLivesInDownloadsOnAndroid) {
    switchOn({"debug", "debuglog"});
    // The old content must be gone after the start, leaving just the start line.
    replaceFile(document("debug.log"), "old");
    start();
    core->log.debug({"unheard"});
    EXPECT_THAT(readFile(document("debug.log")).value(),
                MatchesRegex("logstart:... ... .. ..:..:.. ....\r\n"));

    device.facts.platformName = "Android";
    // On Android the name is built from the configured appName, which the fixture sets to Velmora.
    EXPECT_EQ(core->log.errorLogPath(), "/sdcard/Download/Velmora.error.log");
}

}  // namespace
}  // namespace velmora
