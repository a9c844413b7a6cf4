/*
 * Starts the whole application through Driver and checks what it keeps between runs and what it
 * does on suspend, resume and shutdown. Each test has its own scratch data folder, and runs that
 * share it see each other's saves, so several tests end one Driver by scope before they start the
 * next. The scripted web records the requests that reach it, which lets a test show that none were
 * sent.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "support/scripted_phone.h"

namespace velmora {
namespace {

class StartupTest : public testing::Test {
protected:
    ScratchFolder data;
    std::ostringstream console;
    ScriptedWeb network;
    DriverOptions options{.data = data.path(), .console = &console, .web = &network};
};

TEST_F(StartupTest, CountsStartsSpeaksTheDevicesLanguageAndSeedsFromTheClock) {
    // This Driver is a temporary and ends with the statement, so the one below is the second start
    // on the same folder and counts 2. Its clock is 1 later, which has to give another first
    // random number.
    const double firstDraw = Driver(options).app.engine.random.unit();
    options.device.language = "zh-TW";
    options.now += 1;
    Driver driver(options);
    EXPECT_EQ(driver.app.core.mgr_settings.getInt("launchTimes"), 2);
    EXPECT_EQ(driver.app.core.mgr_lang.getLang(), "zh_t");
    EXPECT_TRUE(driver.app.core.mgr_lang.stringExists("tip.bag_full"));
    EXPECT_NE(driver.app.engine.random.unit(), firstDraw);
}

TEST_F(StartupTest, SwallowsKeysAndClearsTheBadgeOnResume) {
    Driver driver(options);
    EXPECT_TRUE(driver.app.engine.key({"back"}));
    driver.app.engine.send(AppEvent::Suspend);
    driver.device.badgeNumber = 3;
    driver.app.engine.send(AppEvent::Resume);
    EXPECT_EQ(driver.device.badgeNumber, 0);
}

TEST_F(StartupTest, AMissingTableStopsItBeforeTheSaveIsTouched) {
    { const Driver firstRun(options); }
    const Path save = data.path() / "documents/settings.jsn";
    const auto before = readFile(save);
    ASSERT_TRUE(before);

    // The data folder is kept and just the resources are gone, so an unchanged save shows that the
    // start stopped before writing to it.
    const ScratchFolder noResources;
    DesktopServices services(data.path(), noResources.path());
    VirtualClock clock(options.now);
    ScriptedDevice device;
    EXPECT_THAT([&] { const App app(services.host(console, clock, device, &network), {}); },
                testing::ThrowsMessage<TableError>(testing::HasSubstr("res/dat/audio.jsn")));
    EXPECT_EQ(readFile(save), before);
}

TEST_F(StartupTest, LeavingNotesTheFirstAbsenceAndSendsTheProgressToTheCloud) {
    {
        Driver driver(options);
        // Nobody has signed in yet, so only the last leaving, after the sign-in, sends anything.
        driver.app.engine.send(AppEvent::Suspend);
        driver.app.engine.send(AppEvent::Resume);
        driver.skip(1h);
        driver.app.mgr_game.set("beginning_shown", true);
        driver.app.mgr_game.sync.signIn({});
        driver.wait(FRAME_TIME);
        driver.app.mgr_game.set("coin", 77);
    }
    Driver driver(options);
    Core& core = driver.app.core;
    EXPECT_EQ(driver.app.mgr_game.getInt("coin"), 77);
    // The clock had moved on by an hour when the first run ended, yet the time of its first
    // suspension, the start time, must remain.
    EXPECT_EQ(driver.app.mgr_game.getInt("last_suspend_time"), options.now);

    // Empties the temporary slot, so that the 77 read below can come only from the download.
    core.mgr_settings.takeTemp();
    core.cloud.downloadSettings(core.lifetime, core.cfg.productid, PluginBridge::SIMULATOR_PLAYER_ID);
    driver.wait(FRAME_TIME);
    EXPECT_EQ(json::number(*core.mgr_settings.takeTemp().value().document, "coin"), 77);
}

TEST_F(StartupTest, CloudIsAnsweredFromTheDataFolderUnlessAServerIsGiven) {
    // Each call starts an application of its own on the shared folder; an answer that fails to
    // come within the wait leaves the result empty and fails the comparison.
    const auto download = [this] {
        Driver driver(options);
        std::optional<DownloadResult> result;
        driver.app.core.cloud.downloadSettings(
            driver.app.core.lifetime, "1", "p",
            [&](DownloadResult ended, const WebResponse&) { result = ended; });
        driver.wait(FRAME_TIME);
        return result;
    };
    EXPECT_EQ(download(), DownloadResult::NoCopy);
    {
        Driver driver(options);
        driver.app.core.mgr_settings.saveToTemp();
        driver.app.core.cloud.uploadSettings(driver.app.core.lifetime, "1", "p");
    }
    EXPECT_EQ(download(), DownloadResult::Saved);
    EXPECT_TRUE(network.requests.empty());

    // With a server set, the request goes to the scripted web, which has been given no answer to
    // return.
    options.app.server = "http://example.com/";
    EXPECT_EQ(download(), DownloadResult::Failed);
    EXPECT_THAT(network.requests.back().url, testing::StartsWith("http://example.com/cloud/get.php?"));
}

TEST_F(StartupTest, AFreshMachineGetsTheServersClockWithoutANetwork) {
    Driver driver(options);
    driver.wait(FRAME_TIME);
    EXPECT_EQ(driver.app.core.mgr_settings.getInt("svr_time"), options.now);
    EXPECT_FALSE(driver.app.engine.systemUi.alert()) << "the built-in server knows no newer version";
    EXPECT_TRUE(network.requests.empty());
}

TEST_F(StartupTest, APhoneStartsItsServicesAndTakesAPurchaseLeftFromAnEarlierRun) {
    ScriptedPhone phone;
    options.device = iPhoneFacts();
    options.phone = phone.services();
    {
        Driver driver(options);
        EXPECT_EQ(driver.app.mgr_game.hooks.getGCPlayerID(), "G1234");
        const Amount gems = driver.app.mgr_game.getInt("gem");
        const StoreProduct& pack = driver.app.online.mgr_store.usditems.at("gem_pack_1");
        phone.store.report({TransactionState::Purchased, pack.productId});
        EXPECT_EQ(driver.app.mgr_game.getInt("gem"), gems + pack.count);
    }
    // Drops the calls made until now, since the check below is about the report that arrives after
    // the application has ended.
    phone.store.takeCalls();
    phone.store.report({TransactionState::Purchased, "late"});
    EXPECT_THAT(phone.store.takeCalls(), testing::IsEmpty()) << "it must be left for the next run";
}

}  // namespace
}  // namespace velmora
