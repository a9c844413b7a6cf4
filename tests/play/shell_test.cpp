/*
 * Plays the game from the splash through login, film, hub, settings and gem shop, then checks how
 * its save travels to and from a cloud server. Shell holds the steps that the tests share, OnPhone
 * and OnAndroid run them on a scripted phone, and Cloud adds a server answering over loopback,
 * with folders that stand for further computers. quit() closes the game, and the next use of it
 * starts a new run from `options`, so a test changes the data folder or the server's address
 * between the two. What one run leaves in its folder is what the next one there finds.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "core/build_settings.h"
#include "core/enc.h"
#include "online/builtin_server.h"
#include "screens/shell/pop_gemshop.h"
#include "support/hub_test.h"
#include "support/loopback_server.h"
#include "support/scripted_phone.h"

namespace velmora {
namespace {

/// A new player, from the first frame of the game.
struct Shell : HubTest {
    /// From the splash, through the login overlay, to whatever the login leads to.
    void logIn(std::string_view button) {
        // Waits for the title itself, so it can follow a start or a quit() directly. It does not
        // wait for what the login leads to, as that differs: the film for a new game, the hub for
        // one that has seen it, or a question about the cloud. A failed ASSERT leaves this helper
        // only, and the test that called it goes on.
        ASSERT_TRUE(reaches("scn_mainmenu"));
        press("btnStart");
        ASSERT_TRUE(reaches("pop_login"));
        press(button);
    }
    /// Skips the film, or lets it play to its end, and hears out the guide.
    void arrive(bool skip) {
        // Fits only a game that has not seen the film yet. Once "beginning_shown" is saved, the
        // login goes straight to the hub and this wait fails, which is why later logins wait for
        // scn_map instead.
        ASSERT_TRUE(reaches("scn_beginning"));
        if (skip) press("btnSkip");
        // The 15 seconds must cover the rest of the film when it is not skipped.
        ASSERT_TRUE(reaches("scn_map", 15s));
        // The guide speaks up a moment after the arrival.
        wait(3s);
        hearOut();
    }
    void openOnHub(const std::string& button, const std::string& overlay) {
        press(button);
        ASSERT_TRUE(reaches(overlay));
    }
};

TEST_F(Shell, TheFirstStartGoesFromTheLogoThroughTheFilmToTheHubAndTheNextStraightThere) {
    ASSERT_EQ(scenes().currentName(), "scn_splash");
    press("sprIcon");  // The splash cannot be skipped.
    EXPECT_EQ(scenes().currentName(), "scn_splash");
    ASSERT_TRUE(reaches("scn_mainmenu"));
    EXPECT_EQ(textOf("lblVer"), "Version 1.09");

    logIn("btnGuest");
    ASSERT_TRUE(reaches("scn_beginning"));
    wait(2s);
    EXPECT_EQ(textOf("lblText"), "Beyond the last road lies a valley where the mushrooms once danced.");
    arrive(/*skip=*/false);
    EXPECT_TRUE(mgr_game().getBool("beginning_shown"));
    EXPECT_TRUE(app().core.cfg.guest);

    // The second run starts on the same data folder, so it finds "beginning_shown" saved and must
    // not show the film again.
    quit();
    logIn("btnGuest");
    EXPECT_TRUE(reaches("scn_map"));
}

TEST_F(Shell, SevenTapsOnTheHiddenButtonSwitchTheTestModeOnForTheRun) {
    ASSERT_TRUE(reaches("scn_mainmenu"));
    press("btnStart");
    // Counts from 1 to 6, so the mode must still be off after six taps; the one further down is
    // the seventh.
    for (int tap = 1; tap < 7; ++tap) {
        press("btnTestmode");
    }
    EXPECT_FALSE(app().core.TEST_MODE);
    // Closing and reopening the overlay between the sixth and the seventh tap shows that the count
    // outlives the overlay.
    press("btnClose");
    press("btnStart");
    press("btnTestmode");
    EXPECT_TRUE(app().core.TEST_MODE);
    EXPECT_TRUE(sawTip("tip.testmode_on"));
}

TEST_F(Shell, SettingsSwitchMusicAndSoundAndTheLanguageSendsThePlayerBackToTheTitle) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    openOnHub("btnSettings", "pop_settings");
    // Each button is named for what pressing it does, so the "Off" button is the one that shows
    // while the music is on. A press stores the setting and swaps the two.
    EXPECT_TRUE(isShown("btnBGMOff"));
    EXPECT_FALSE(isShown("btnBGMOn"));

    press("btnBGMOff");
    EXPECT_EQ(app().core.mgr_settings.getInt("Settings.Music"), 0);
    EXPECT_TRUE(isShown("btnBGMOn"));
    EXPECT_EQ(app().core.mgr_audio.currentMusic(), "");
    press("btnBGMOn");
    EXPECT_EQ(app().core.mgr_audio.currentMusic(), "map");
    press("btnSFXOff");
    EXPECT_EQ(app().core.mgr_settings.getInt("Settings.Sound"), 0);
    EXPECT_TRUE(isShown("btnSFXOn"));

    press("btnCns");
    ASSERT_TRUE(reaches("scn_mainmenu"));
    EXPECT_EQ(textOf("lblCaption"), "开始游戏");
    logIn("btnGuest");
    // Not arrive(): the film was seen before the language changed, so this login goes straight to
    // the hub.
    ASSERT_TRUE(reaches("scn_map"));
    wait(1s);
    openOnHub("btnSettings", "pop_settings");
    EXPECT_FALSE(isShown("btnSFXOff")) << "the switch is kept";
}

TEST_F(Shell, AStartedOverGameIsNewAndShowsTheFilmAgain) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    mgr_game().set("coin", 5000);
    putBuilding(Services(app().widgets), HOME_PLOT, "lorry_1");
    mgr_game().bag.addItemToBag(Bag::ANY_SLOT, "golden_key", 1);
    openOnHub("btnSettings", "pop_settings");
    // The first try is cancelled and must leave the 5,000 coins alone; only the confirmed one
    // below may clear the game.
    press("btnRestart");
    press("btnCancel");
    EXPECT_EQ(mgr_game().getInt("coin"), 5000);

    press("btnRestart");
    press("btnOk");
    ASSERT_TRUE(reaches("scn_splash"));
    logIn("btnGuest");
    arrive(/*skip=*/true);
    EXPECT_EQ(mgr_game().getInt("coin"), 100);
    // The flag is true because the new game has just shown its film: arrive() would have failed
    // had the old flag survived the restart.
    EXPECT_TRUE(mgr_game().getBool("beginning_shown"));
    EXPECT_EQ(buildingAt(HOME_PLOT).buildId, "");
    EXPECT_EQ(mgr_game().bag.getItemAmount("golden_key"), 0);
}

// A screen shown directly skips the login, which is where a game that was started over begins.
TEST_F(Shell, AScreenShownDirectlyAfterARestartStandsOnTheNewGame) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    mgr_game().set("arena_medal", 3);
    openOnHub("btnSettings", "pop_settings");
    press("btnRestart");
    press("btnOk");
    ASSERT_TRUE(reaches("scn_splash"));
    // Opens the overlay without a login, straight from the splash. The caption must belong to the
    // medal of a new game, not to the 3 set above.
    open("pop_arena");
    EXPECT_EQ(textOf("lblMedal"), "Bronze Acorn");
}

TEST_F(Shell, NothingOfTheOldGameIsWrittenWhileTheNewOneStarts) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    openOnHub("btnSettings", "pop_settings");
    press("btnRestart");
    // Goes to the driver directly, so that the loop below watches the save from the tap on.
    driver().tap("btnOk");

    // Read from the file, frame by frame, so that a save that is soon overwritten is caught too.
    const Path save = data.path() / "documents/settings.jsn";
    // Gathers the keys of every reading, so a key that stands in the file for one frame and is
    // gone in the next is still found at the end.
    std::set<std::string> written;
    const auto title = [this] { return scenes().currentName() == "scn_mainmenu" && !scenes().isChanging(); };
    while (!title()) {
        // Measured on the engine's own clock, this ends the loop if the title never comes.
        ASSERT_LT(app().engine.scheduler.now(), 60s) << "the title never came";
        wait(1ms);
        // Fails the test if the file is missing at any reading, so the save must stay in place
        // throughout the restart.
        const Json document = Json::parse(enc::fromStored(readFile(save).value()));
        for (const auto& [key, value] : document.items()) {
            written.insert(key);
        }
    }
    // The save's own marks: the splash and the title write nothing of their own.
    EXPECT_THAT(written, testing::ElementsAre("key", "sync_ver"));
}

TEST_F(Shell, APackIsBoughtAndEachAdvertGivesOneGemAMinute) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    const Amount gems = mgr_game().getInt("gem");
    openOnHub("btnGemShop", "pop_gemshop");
    EXPECT_EQ(textOf("lblName", 1), "A free gem");

    // The pack brings 30 gems and the advert one more, so the count goes from `gems` to `gems +
    // 30` and then to `gems + 31`. The start is read from the game rather than assumed.
    press("btnBuy", 1);
    driver().answer("YES");
    settle();
    EXPECT_TRUE(sawTip("tip.gem_purchase_successed"));
    EXPECT_EQ(mgr_game().getInt("gem"), gems + 30);
    EXPECT_TRUE(app().core.mgr_settings.getBool("paiduser"));

    press("btnWatch", 1);
    wait(500ms);
    EXPECT_EQ(mgr_game().getInt("gem"), gems + 31);
    EXPECT_TRUE(app().ui.mgr_msgbox.top());
    press("btnOk");
    EXPECT_FALSE(isEnabled("btnWatch", 1));
    EXPECT_EQ(textOf("lblDuration", 1), "59s");
    // Passes the end of the one-minute wait, of which 59 seconds were still showing; the short
    // wait after it lets the shop show the button as enabled again.
    skip(61s);
    wait(600ms);
    EXPECT_TRUE(isEnabled("btnWatch", 1));
}

TEST_F(Shell, RestoredPacksShowOnTheHubsCounter) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    const Amount gems = mgr_game().getInt("gem");
    openOnHub("btnSettings", "pop_settings");
    press("btnRestore");
    driver().answer("YES");
    settle();
    // Without this, a restore that gave nothing would pass the check below, as the counter would
    // still match an unchanged number of gems.
    ASSERT_GT(mgr_game().getInt("gem"), gems);
    press("btnOk");
    EXPECT_EQ(textOf("lblGem"), sptools::formatNumber(static_cast<double>(mgr_game().getInt("gem"))));
}

TEST_F(Shell, AnItemAdvertWithNoRoomInTheBagIsNotShownAndStartsNoWait) {
    logIn("btnGuest");
    arrive(/*skip=*/true);
    const int capacity = mgr_game().bag.getBagFreeSpace().capacity;
    // Fills as many slots as the bag has, each with a single acorn. No slot is left for the Clock,
    // although every stack is small.
    mgr_game().bag.saveBag(ItemList(capacity, {.itemId = "acorn", .amount = 1}));
    openOnHub("btnGemShop", "pop_gemshop");
    ASSERT_EQ(textOf("lblName", 2), "A free Clock");
    const auto adverts = mgr_game().getInt("sum_adshow");
    press("btnWatch", 2);
    wait(500ms);
    EXPECT_EQ(textOf("lblMsg"), "Your bag is full. Make some room first.");
    // Both must stay untouched: the statistic of adverts shown, and the stored times from which
    // the wait for the next advert would run.
    EXPECT_EQ(mgr_game().getInt("sum_adshow"), adverts);
    EXPECT_EQ(mgr_game().getString(GemShopOverlay::AD_TIMES), "");
}

/// The same on a phone, whose store, plug-in and game network answer as the test says.
struct OnPhone : Shell {
    // `phone` is built before this body runs, although it is declared further down, so its
    // services can be handed over here. The options are thus set before a test first uses the
    // game.
    explicit OnPhone(DeviceFacts facts = iPhoneFacts()) {
        options.device = std::move(facts);
        options.phone = phone.services();
    }
    // The game uses the phone until it has gone.
    ~OnPhone() override { quit(); }

    // Members go before the base class that holds the game, so without the quit() in the
    // destructor the game would outlive the services it was given.
    ScriptedPhone phone;
};

struct OnAndroid : OnPhone {
    OnAndroid() : OnPhone(androidFacts()) {}
};

TEST_F(OnPhone, WithoutTheGameNetworkTheRemoteLoginSaysSoAndStaysOnTheTitle) {
    // Set before the login, which is where the game asks for it. The refusal comes as a system
    // alert, so the driver answers it instead of a press on one of the game's own buttons.
    phone.plugin.gameCenterAvailable = false;
    logIn("btnGC");
    ASSERT_TRUE(app().engine.systemUi.alert());
    EXPECT_EQ(app().engine.systemUi.alert()->title, "GameCenter");
    driver().answer("OK");
    settle();
    EXPECT_EQ(scenes().currentName(), "scn_mainmenu");
    EXPECT_FALSE(app().ui.mgr_loading.isShown());
}

TEST_F(OnAndroid, TheRemoteLoginCannotBeChosenButTheGuestOneWorks) {
    ASSERT_TRUE(reaches("scn_mainmenu"));
    press("btnStart");
    EXPECT_FALSE(isEnabled("btnGC"));
    // A press on the disabled button must do nothing, so the login overlay is still open and the
    // guest login can follow.
    press("btnGC");
    EXPECT_EQ(scenes().overlayName(), "pop_login");
    press("btnGuest");
    EXPECT_TRUE(reaches("scn_beginning"));
}

/// The game against a cloud server of its own, over real HTTP.
struct Cloud : Shell {
    Cloud() { options.app.server = http.address(); }

    ScratchFolder serverFolder;
    BuiltinServer cloud{serverFolder.path(), std::string(build_settings::DOWNLOAD_PASSWORD), clock, "109"};
    VirtualClock clock{DriverOptions::DEFAULT_NOW};
    // While set, every request gets a 500, downloads and uploads alike.
    bool failing = false;
    // While set, only uploads get a 500, so the game can still fetch the copy but cannot store
    // one.
    bool refusingStores = false;
    // Looks at both flags on each request, so a test can break or mend the server while the game
    // runs. What neither flag stops goes to the real server code.
    LoopbackServer http{[this](const WebRequest& request) {
        if (failing) return ServerReply{500, "down"};
        if (refusingStores && request.url.starts_with(CloudTransport::UPLOAD_PATH))
            return ServerReply{500, "full"};
        const WebResponse response = cloud.handle(request);
        return ServerReply{response.status, response.body};
    }};

    /// The one copy that the server keeps.
    Path copyFile() {
        // Returns the first entry it meets, which is the copy as long as the folder holds one
        // file. Before the first upload the folder is empty and this throws.
        for (const auto& entry : std::filesystem::directory_iterator(serverFolder.path())) {
            return entry.path();
        }
        throw std::runtime_error("the server has no copy");
    }
    // Returns a fresh parse of the file each time. A key that the copy lacks reads as null through
    // [], not as the value a new game starts with, so a new game's coins compare equal to nullptr
    // and not to 100.
    nlohmann::json storedCopy() { return nlohmann::json::parse(enc::fromStored(*readFile(copyFile()))); }
    // Edits the copy as it lies on the server and leaves its count of saves alone, so the grants
    // do not make it look like a newer game.
    void pushGrants(const std::string& grants) {
        nlohmann::json copy = storedCopy();
        copy["remote_update"] = grants;
        replaceFile(copyFile(), enc::toStored(copy.dump()));
    }
    // Counts over the whole test, not over one run, so a test that has already synced compares the
    // number before and after a step.
    int uploads() {
        return static_cast<int>(std::ranges::count_if(http.requests(), [](const WebRequest& request) {
            return request.url.starts_with("/cloud/sync.php");
        }));
    }
    /// Starts the game on another device.
    void moveToAnotherFolder() {
        quit();
        // Drops the tips of the run that has just closed, so that later checks hear only what the
        // next computer tells.
        tipsSinceLastLook();
        options.data = otherDevice.path();
    }
    /// Logs in on another device, which finds nothing to take from the cloud and sends nothing there.
    void playLocallyOnAnotherDevice() {
        moveToAnotherFolder();
        // Expects a login that got no copy: a new game with its film and 100 coins, and no upload
        // that could put this new game over the one in the cloud.
        const int sent = uploads();
        logIn("btnGC");
        arrive(/*skip=*/true);
        EXPECT_EQ(uploads(), sent);
        EXPECT_EQ(mgr_game().getInt("coin"), 100);
    }
    /// Logs in, plays until the coins are these, and leaves, which sends them to the cloud.
    void playAndSync(Amount coins) {
        logIn("btnGC");
        arrive(/*skip=*/true);
        mgr_game().set("coin", coins);
        skip(40s);  // Past the last upload's pause.
        quit();
    }
    /// Closes the game at the title, before any login, which must leave the cloud's copy as it was; the next
    /// login brings it back.
    void leaveAtTheTitleAndLogInAgain(Amount coins) {
        ASSERT_TRUE(reaches("scn_mainmenu"));
        quit();
        // Read once the game has closed, so an upload at the exit would show here.
        EXPECT_EQ(storedCopy()["coin"], coins) << "the game here went up at the exit";
        logIn("btnGC");
        // Straight to the hub, even where the local save was lost: that the film was seen comes
        // back with the cloud's copy.
        ASSERT_TRUE(reaches("scn_map"));
        EXPECT_EQ(mgr_game().getInt("coin"), coins);
    }
    ScratchFolder otherDevice;
    ScratchFolder thirdDevice;

    /// Signs in, and answers the question about the cloud's copy, if one comes, with `choice`.
    void signIn(std::optional<std::string_view> choice = {}) {
        logIn("btnGC");
        settle();
        // Fails both ways: on a question that the test did not expect, and on an expected one that
        // never came. `choice` is a key of the language table, and its text is what the alert's
        // button carries.
        if (const Alert* question = app().engine.systemUi.alert()) {
            ASSERT_TRUE(choice) << "asked: " << question->message;
            driver().answer(app().core.mgr_lang.getString(std::string(*choice)));
        } else {
            ASSERT_FALSE(choice) << "nothing was asked";
        }
        // The film comes only for a game that has not seen it, so three seconds without it are no
        // failure.
        if (driver().waitUntil([this] { return scenes().currentName() == "scn_beginning"; }, 3s)) {
            press("btnSkip");
        }
        ASSERT_TRUE(reaches("scn_map", 15s));
        hearOut();
    }
    /// Closes the game, and starts it next on that computer.
    void switchTo(const Path& computer) {
        quit();
        tipsSinceLastLook();
        options.data = computer;
    }
    /// A player's progress, as the game here or the cloud's copy holds it.
    void play(Amount medal, Amount coins) {
        mgr_game().set("arena_medal", medal);
        mgr_game().set("coin", coins);
    }
    void expectGame(Amount medal, Amount coins) {
        EXPECT_EQ(mgr_game().getInt("arena_medal"), medal);
        EXPECT_EQ(mgr_game().getInt("coin"), coins);
    }
    void expectInCloud(Amount medal, Amount coins) {
        EXPECT_EQ(storedCopy()["arena_medal"], medal);
        EXPECT_EQ(storedCopy()["coin"], coins);
    }
    /// Leaves the game here, which sends what was played.
    void leave() {
        skip(40s);
        quit();
    }
    /// Signs in, plays to medal 3 with 3,000 coins, and leaves, so that the cloud holds that game.
    void playTheFirstGame() {
        signIn();
        play(3, 3000);
        leave();
    }
    /// The other computer signs in, which takes the cloud's game over, and leaves without playing.
    void takeOverOnTheOtherComputer() {
        // Leaves a computer that knows the cloud's game but has played nothing of its own since,
        // so a later change in the cloud may replace its game without a question.
        switchTo(otherDevice.path());
        signIn();
        leave();
    }
    /// Signs in to the question which game to play, which must name both, and answers it.
    void chooseAtSignIn(const std::string& here, const std::string& cloud, std::string_view choice) {
        // `here` and `cloud` are pieces of text that the question must contain, such as "coins
        // 555". It ends on the hub with the game still running, so the caller has to close it.
        logIn("btnGC");
        settle();
        const Alert* question = app().engine.systemUi.alert();
        ASSERT_NE(question, nullptr);
        EXPECT_THAT(question->message, testing::HasSubstr(here));
        EXPECT_THAT(question->message, testing::HasSubstr(cloud));
        EXPECT_EQ(scenes().currentName(), "scn_mainmenu") << "the game went on before the answer";
        driver().answer(app().core.mgr_lang.getString(std::string(choice)));
        ASSERT_TRUE(reaches("scn_map"));
    }
    // Follows `options.data`, so after switchTo() it means the computer switched to, not the first
    // one.
    Path documents() { return options.data / "documents"; }
    void expectTold(const std::string& tip, const std::string& untrue) {
        // Taken once and kept, because a second look would find the tips already gone. The line
        // break after each key stops it from matching a longer key that begins the same way.
        const std::string told = tipsSinceLastLook();
        EXPECT_THAT(told, testing::HasSubstr(tip + '\n'));
        EXPECT_THAT(told, testing::Not(testing::HasSubstr(untrue + '\n')));
    }
};

TEST_F(Cloud, ProgressTravelsToAnotherDeviceAndAGrantComesOnce) {
    logIn("btnGC");
    arrive(/*skip=*/true);
    EXPECT_TRUE(sawTip("tip.gamecenter_logged")) << "the cloud holds the new game";
    EXPECT_EQ(uploads(), 1);
    mgr_game().set("coin", 4321);
    skip(40s);

    moveToAnotherFolder();
    // Written after the old device has closed, so that the upload at its exit cannot overwrite the
    // grants. The 4,321 coins and the 100 granted make 4,421, and the later login must not add the
    // 100 again.
    pushGrants("coin:100|gem:5|opening:true");
    logIn("btnGC");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_TRUE(sawTip("tip.gamecenter_logged"));
    EXPECT_EQ(mgr_game().getInt("coin"), 4421);
    EXPECT_TRUE(mgr_game().getBool("opening"));
    EXPECT_EQ(storedCopy().value("remote_update", ""), "");

    quit();
    logIn("btnGC");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("coin"), 4421);
}

TEST_F(Cloud, AGameLostHereDoesNotReplaceTheCloudsCopyAndTheNextLoginBringsItBack) {
    playAndSync(12345);
    ASSERT_EQ(storedCopy()["coin"], 12345);

    // The game is closed at this point, so nothing running can write the save back.
    std::filesystem::remove_all(data.path() / "documents");
    leaveAtTheTitleAndLogInAgain(12345);
}

TEST_F(Cloud, AGuestGameOnAComputerSharingTheServerNeverReplacesTheCloudsCopy) {
    const Path computerA = data.path();
    playAndSync(12345);
    ASSERT_EQ(storedCopy()["coin"], 12345);

    moveToAnotherFolder();
    logIn("btnGuest");
    arrive(/*skip=*/true);
    for (int save = 1; save <= 45; ++save) {
        // Alternates between 501 and 500, so each call changes the value. The guest's game gathers
        // many saves this way, and their number must not make it win over the cloud's copy.
        mgr_game().set("coin", 500 + save % 2);
    }
    skip(40s);
    quit();
    for (int start = 0; start < 2; ++start) {
        ASSERT_TRUE(reaches("scn_mainmenu"));
        quit();
    }
    EXPECT_EQ(storedCopy()["coin"], 12345) << "the guest's game went up";

    options.data = computerA;
    logIn("btnGC");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("coin"), 12345);
}

TEST_F(Cloud, ALostGameStartedThirtyTimesAndClosedAtTheTitleLeavesTheCloudsCopyAlone) {
    playAndSync(12345);
    std::filesystem::remove_all(data.path() / "documents");
    // Makes 29 starts; the helper below makes the thirtieth.
    for (int start = 1; start < 30; ++start) {
        ASSERT_TRUE(reaches("scn_mainmenu"));
        quit();
    }
    leaveAtTheTitleAndLogInAgain(12345);
}

TEST_F(Cloud, WhatThePlayerDidLastBeforeClosingReachesTheOtherComputer) {
    logIn("btnGC");
    arrive(/*skip=*/true);
    mgr_game().set("coin", 12345);
    skip(40s);
    // Going to the background sends the game. The change below comes only five seconds after that
    // upload, where other tests wait 40, and the exit must still send it.
    app().engine.send(AppEvent::Suspend);
    app().engine.send(AppEvent::Resume);
    ASSERT_EQ(storedCopy()["coin"], 12345);

    mgr_game().set("coin", 13000);
    skip(5s);
    moveToAnotherFolder();
    logIn("btnGC");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(mgr_game().getInt("coin"), 13000);
}

TEST_F(Cloud, ASaveThatFallsBackToTheLastGoodOneDoesNotReplaceTheNewerCloudCopy) {
    logIn("btnGC");
    arrive(/*skip=*/true);
    quit();
    // This start keeps the save as the last good one; the play after it goes up at the exit.
    logIn("btnGC");
    ASSERT_TRUE(reaches("scn_map"));
    for (const Amount coin : {1000, 5000, 12345}) {
        mgr_game().set("coin", coin);
    }
    quit();
    ASSERT_EQ(storedCopy()["coin"], 12345);

    const Path save = data.path() / "documents/settings.jsn";
    const std::string latest = *readFile(save);
    // Half a file cannot be read, so the next start falls back to the save kept from the start
    // before.
    replaceFile(save, latest.substr(0, latest.size() / 2));
    // This first use of the game since quit() starts it again, on the older save. The helper below
    // then closes that game at the title, where it must not go up.
    EXPECT_LT(mgr_game().getInt("coin"), 12345) << "the older save was not the one that loaded";
    leaveAtTheTitleAndLogInAgain(12345);
}

TEST_F(Cloud, ALoginThatHasNothingToAskForPlaysOnTheLocalGame) {
    app().core.cfg.productid = "";
    logIn("btnGC");
    arrive(/*skip=*/true);
    EXPECT_FALSE(app().ui.mgr_loading.isShown());
    EXPECT_EQ(uploads(), 0);
}

TEST_F(Cloud, AFailingServerKeepsItsCopyAndThePlayerPlaysOn) {
    playAndSync(777);
    const std::string copy = *readFile(copyFile());

    failing = true;
    playLocallyOnAnotherDevice();
    expectTold("tip.cloud_kept_here", "tip.gamecenter_logged");
    failing = false;
    EXPECT_EQ(*readFile(copyFile()), copy);
}

TEST_F(Cloud, ACopyThatCannotBeReadIsKeptHereAndThePlayerChoosesWhetherToReplaceIt) {
    playAndSync(4321);
    const std::string good = *readFile(copyFile());
    const std::string cut = good.substr(0, good.size() / 2);
    replaceFile(copyFile(), cut);
    const Path kept = data.path() / "documents/settings.jsn.cloud.damaged-1";

    // The order matters: "keep" leaves the damaged copy on the server, so the second round meets
    // the same one and can replace it. Both rounds run in one folder, so the copy must be kept
    // aside once and not twice.
    for (const std::string_view choice : {"msgbox.cloud_keep", "msgbox.cloud_replace"}) {
        SCOPED_TRACE(choice);
        logIn("btnGC");
        settle();
        const Alert* question = app().engine.systemUi.alert();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->message, app().core.mgr_lang.getString("msgbox.cloud_unreadable"));
        EXPECT_EQ(scenes().currentName(), "scn_mainmenu") << "the game went on before the answer";
        // Checked before the answer: the damaged copy must already be set aside when the player is
        // able to choose to replace it.
        EXPECT_EQ(readFile(kept), cut);
        const int sent = uploads();
        driver().answer(app().core.mgr_lang.getString(std::string(choice)));
        ASSERT_TRUE(reaches("scn_map"));
        mgr_game().set("coin", 5000);
        skip(40s);
        quit();
        if (choice == "msgbox.cloud_keep") {
            EXPECT_TRUE(sawTip("tip.cloud_kept_here"));
            EXPECT_EQ(uploads(), sent);
            EXPECT_EQ(*readFile(copyFile()), cut);
        } else {
            EXPECT_TRUE(sawTip("tip.gamecenter_logged"));
            EXPECT_EQ(storedCopy()["coin"], 5000);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "documents/settings.jsn.cloud.damaged-2"))
        << "the same copy was kept twice";
    const std::string errors = readFile(data.path() / "documents/error.log").value_or("");
    EXPECT_THAT(errors, testing::HasSubstr("The cloud's copy cannot be read"));
}

TEST_F(Cloud, ADamagedCopyNeitherReplacesTheGameNorHarmsIt) {
    playAndSync(4321);
    const std::string good = enc::fromStored(*readFile(copyFile()));
    nlohmann::json ahead = nlohmann::json::parse(good);
    // A number, but no count that saving could reach. Taken at its word, it would beat the game
    // here and bring its single coin along.
    ahead["sync_ver"] = 1e300;
    ahead["coin"] = 1;
    nlohmann::json foreign = nlohmann::json::parse(good);
    // A hundred saves ahead, so a comparison of counts alone would take this copy, with text in
    // place of its coins.
    foreign["sync_ver"] = foreign["sync_ver"].get<double>() + 100;
    foreign["coin"] = "many";
    // The game writes its count of saves as a number, and clears a property by leaving its key out.
    nlohmann::json countAsText = nlohmann::json::parse(good);
    countAsText["sync_ver"] = "999999";
    countAsText["coin"] = 1;
    nlohmann::json nullCoins = nlohmann::json::parse(good);
    nullCoins["sync_ver"] = nullCoins["sync_ver"].get<double>() + 100;
    nullCoins["coin"] = nullptr;
    nlohmann::json noCount = nlohmann::json::parse(good);
    noCount.erase("sync_ver");
    nlohmann::json damagedGrants = nlohmann::json::parse(good);
    // The save around these grants is sound, so no question comes. The grants themselves are out
    // of range, empty or unknown, and must not push a value below zero or shrink the bag to
    // nothing.
    damagedGrants["remote_update"] = "gem:-99999999999999999999|mushroom:-1e308|bag_capacity:|nosuch:5|";
    nlohmann::json listedGrants = nlohmann::json::parse(good);
    listedGrants["remote_update"] = nlohmann::json::parse(R"([{"coin": 100}])");

    /// A copy that cannot be read, or is no save of the game, makes the login ask, and the player keeps the
    /// game here.
    const std::pair<std::string, bool> copies[] = {
        {good.substr(0, good.size() / 2), true},
        {ahead.dump(), true},
        {foreign.dump(), true},
        {nullCoins.dump(), true},
        {noCount.dump(), true},
        {countAsText.dump(), true},
        {good.substr(0, good.size() - 1) + R"(,"deep":)" + std::string(200, '[') + std::string(200, ']') +
             "}",
         true},
        {damagedGrants.dump(), false},
        {listedGrants.dump(), false},
    };
    // All rounds share one local game, so each must leave its 4,321 coins alone for the next. The
    // copy with "deep" loses its closing brace, gains an array nested 200 levels deep, and is
    // closed again.
    for (const auto& [copy, unreadable] : copies) {
        SCOPED_TRACE(copy.substr(0, 60));
        replaceFile(copyFile(), enc::toStored(copy));
        logIn("btnGC");
        settle();
        EXPECT_EQ(app().engine.systemUi.alert() != nullptr, unreadable);
        if (unreadable) driver().answer(app().core.mgr_lang.getString("msgbox.cloud_keep"));
        ASSERT_TRUE(reaches("scn_map"));
        // Also shows that grants in a list are not applied: the 100 coins in it would have made
        // 4,421.
        EXPECT_EQ(mgr_game().getInt("coin"), 4321);
        EXPECT_GE(mgr_game().getInt("gem"), 0);
        EXPECT_GE(mgr_game().getInt("mushroom"), 0);
        EXPECT_GT(mgr_game().getInt("bag_capacity"), 0);
        quit();
    }
}

TEST_F(Cloud, ComputersUsedInTurnAskNothingAndLoseNothing) {
    const Path computerA = data.path();
    playTheFirstGame();

    switchTo(otherDevice.path());
    signIn();
    expectGame(3, 3000);
    play(6, 6000);
    leave();

    // Starts closed at the title are no play, however often they save.
    switchTo(computerA);
    for (int start = 0; start < 6; ++start) {
        ASSERT_TRUE(reaches("scn_mainmenu"));
        quit();
    }
    signIn();
    expectGame(6, 6000);
    EXPECT_TRUE(sawTip("tip.gamecenter_logged"));
    expectInCloud(6, 6000);
    play(7, 7000);
    leave();

    switchTo(thirdDevice.path());
    signIn();
    expectGame(7, 7000);
    switchTo(otherDevice.path());
    // This computer's last game, with 6,000 coins, had gone up before the others played on, so it
    // holds nothing unsent and takes the 7,000 without a question.
    signIn();
    expectGame(7, 7000);
    expectInCloud(7, 7000);
}

TEST_F(Cloud, TwoComputersPlayingAtOnceNeverReplaceEachOther) {
    playTheFirstGame();
    signIn();

    // Computer B takes the game over while A's hub stands open.
    std::ostringstream otherConsole;
    // The second game runs beside the first in the same process, with its own folder, console and
    // clock. Its clock starts at the first one's present time, and from then on a skip on one does
    // not move the other.
    DriverOptions other = options;
    other.data = otherDevice.path();
    other.console = &otherConsole;
    other.now = driver().clock.now();
    auto computerB = std::make_unique<Driver>(other);
    const auto signInOnB = [&] {
        computerB->waitUntil([&] { return computerB->app.engine.scenes.currentName() == "scn_mainmenu"; });
        computerB->wait(500ms);
        computerB->tap("btnStart");
        computerB->wait(500ms);
        computerB->tap("btnGC");
        // A question would hold B at the title, so reaching the hub with no alert open also proves
        // that nothing was asked.
        ASSERT_TRUE(computerB->waitUntil([&] {
            return computerB->app.engine.scenes.currentName() == "scn_map" &&
                   !computerB->app.engine.systemUi.alert();
        }));
    };
    signInOnB();
    EXPECT_EQ(computerB->app.mgr_game.getInt("arena_medal"), 3);
    computerB->app.mgr_game.set("arena_medal", 8);
    computerB->skip(40s);
    computerB->app.engine.send(AppEvent::Suspend);
    computerB->wait(1s);
    expectInCloud(8, 3000);

    // Five minutes on A's hub, with mushrooms growing wild, replace nothing.
    for (int minute = 0; minute < 5; ++minute) {
        skip(60s);
        wait(1s);
    }
    quit();
    expectInCloud(8, 3000);
    signIn();
    expectGame(8, 3000);

    // Now both play: the first to send keeps the cloud, and the other is asked at its next sign-in.
    play(8, 1111);
    computerB->app.engine.send(AppEvent::Resume);
    computerB->app.mgr_game.set("coin", 2222);
    computerB->skip(40s);
    // B sends first, so A's exit finds a copy that it has not seen, leaves it alone and keeps its
    // own 1,111 coins on this computer.
    computerB->app.engine.send(AppEvent::Suspend);
    computerB->wait(1s);
    expectInCloud(8, 2222);
    leave();
    expectInCloud(8, 2222);
    EXPECT_TRUE(sawTip("tip.cloud_kept_here"));

    chooseAtSignIn("1,111", "2,222", "msgbox.cloud_choose_here");
    expectInCloud(8, 1111);
    // The game not chosen is set aside here with its 2,222 coins. Unlike the server's copy, it is
    // parsed as it stands, without enc::fromStored().
    EXPECT_EQ(nlohmann::json::parse(*readFile(documents() / "settings.jsn.cloud-1"))["coin"], 2222);
    EXPECT_THAT(*readFile(documents() / "error.log"), testing::HasSubstr("settings.jsn.cloud-1"));
    quit();

    // B has not played since, so it takes the game that the player chose without a question.
    computerB.reset();
    // The reset above is needed: an assignment alone would build the new game before closing the
    // old one, and both would have the same folder open.
    computerB = std::make_unique<Driver>(other);
    signInOnB();
    EXPECT_EQ(computerB->app.mgr_game.getInt("coin"), 1111);
}

TEST_F(Cloud, AGuestGameMeetsTheCloudsOnlyWhenThePlayerChooses) {
    playTheFirstGame();

    // The round that keeps the cloud's game must come first, because the other one replaces it and
    // both expect medal 3 with 3,000 coins at the start. The guest ends with 557 coins in the
    // first round and 517 in the second.
    for (const auto& [saves, choice] :
         {std::pair{57, "msgbox.cloud_choose_cloud"}, {17, "msgbox.cloud_choose_here"}}) {
        SCOPED_TRACE(saves);
        // New in each round, so no round inherits a game. The quit() at the end of the round
        // closes the game before the folder goes out of scope.
        ScratchFolder guestComputer;
        switchTo(guestComputer.path());
        logIn("btnGuest");
        arrive(/*skip=*/true);
        for (int save = 1; save <= saves; ++save) {
            mgr_game().set("coin", 500 + save);
        }
        leave();
        expectInCloud(3, 3000);

        chooseAtSignIn(fmt::format("coins {}", 500 + saves), "coins 3,000", choice);
        // `choice` is a plain character pointer here, so without the string_view the comparison
        // would be of addresses and not of text.
        if (std::string_view(choice) == "msgbox.cloud_choose_cloud") {
            expectGame(3, 3000);
            EXPECT_TRUE(isFile(documents() / "settings.jsn.local-1")) << "the guest's game was dropped";
        } else {
            expectInCloud(1, 500 + saves);
            EXPECT_TRUE(isFile(documents() / "settings.jsn.cloud-1")) << "the cloud's game was dropped";
        }
        quit();
    }
}

TEST_F(Cloud, AGameBegunWhileTheCloudCannotBeReachedIsAskedAboutOnceItCanBe) {
    playTheFirstGame();
    const Path away = data.path() / "server-away";
    // Takes the folder away from a server that goes on running, so it answers but cannot reach the
    // copy.
    std::filesystem::rename(serverFolder.path(), away);

    switchTo(otherDevice.path());
    signIn();
    expectTold("tip.cloud_kept_here", "tip.gamecenter_logged");
    play(1, 555);
    mgr_game().buildings.setMapSettings("forest_land", {});
    skip(40s);
    // From here on the server has its copy again, but the game begun without it has not been
    // compared with it. Neither the running game nor its exit may send it up before the player has
    // been asked.
    std::filesystem::rename(away, serverFolder.path());
    mgr_game().buildings.setMapSettings("forest_land", {});
    wait(1s);
    leave();
    expectInCloud(3, 3000);

    chooseAtSignIn("coins 555", "coins 3,000", "msgbox.cloud_choose_cloud");
    expectGame(3, 3000);
    quit();

    // A server that cannot be reached at all.
    options.app.server = "http://127.0.0.1:9";
    switchTo(thirdDevice.path());
    signIn();
    EXPECT_TRUE(sawTip("tip.cloud_kept_here"));
}

TEST_F(Cloud, ACopyReplacedByAnOlderGameOnThePlayersWordIsAskedAboutElsewhere) {
    playTheFirstGame();
    takeOverOnTheOtherComputer();

    // A plays on, and its copy is damaged on its way.
    switchTo(data.path());
    signIn();
    play(5, 5000);
    leave();
    const std::string good = *readFile(copyFile());
    replaceFile(copyFile(), good.substr(0, good.size() / 2));

    switchTo(otherDevice.path());
    // Twice, to show that "keep" settles nothing for good: the damaged copy stays in the cloud,
    // and the question returns at the next sign-in.
    for (int keep = 0; keep < 2; ++keep) {
        signIn("msgbox.cloud_keep");
        leave();
    }
    signIn("msgbox.cloud_replace");
    leave();
    expectInCloud(3, 3000);

    switchTo(data.path());
    // A sent 5,000 coins and now finds B's older game with 3,000 in their place. Taking that
    // silently would lose A's play, so the question must name both.
    chooseAtSignIn("medal 5, coins 5,000", "medal 3, coins 3,000", "msgbox.cloud_choose_here");
    expectInCloud(5, 5000);
}

TEST_F(Cloud, ANewGameGoesUpAtOnceWhenSignedInAndStaysHereForAGuest) {
    playTheFirstGame();
    takeOverOnTheOtherComputer();

    switchTo(data.path());
    signIn();
    openOnHub("btnSettings", "pop_settings");
    press("btnRestart");
    press("btnOk");
    ASSERT_TRUE(reaches("scn_splash"));
    // Checked at the splash, before any new sign-in. A new game has no "coin" key yet, so its copy
    // reads null here, while the game itself shows 100.
    EXPECT_EQ(storedCopy()["coin"], nullptr) << "the new game did not go up";
    quit();

    // B had not played since: it takes the new game.
    switchTo(otherDevice.path());
    signIn();
    expectGame(1, 100);
    play(2, 2000);
    leave();

    // A guest's new game leaves the cloud alone, and is asked about once it is played.
    switchTo(data.path());
    logIn("btnGuest");
    // The film is due here, because the restart above was closed at the splash before the new game
    // could show it.
    arrive(/*skip=*/true);
    openOnHub("btnSettings", "pop_settings");
    press("btnRestart");
    press("btnOk");
    ASSERT_TRUE(reaches("scn_splash"));
    logIn("btnGuest");
    arrive(/*skip=*/true);
    mgr_game().set("coin", 4444);
    leave();
    expectInCloud(2, 2000);
    chooseAtSignIn("coins 4,444", "medal 2, coins 2,000", "msgbox.cloud_choose_cloud");
    expectGame(2, 2000);
}

TEST_F(Cloud, TheGameSaysSyncedOnlyOnceTheCloudHoldsIt) {
    refusingStores = true;
    signIn();
    // The sign-in itself works, as only uploads are refused. It must still not claim that the game
    // is synced.
    expectTold("tip.cloud_kept_here", "tip.gamecenter_logged");
    quit();

    // Changed only after the exit, so the upload there was refused as well, and it falls to the
    // next sign-in to store the game.
    refusingStores = false;
    signIn();
    EXPECT_TRUE(sawTip("tip.gamecenter_logged"));
    leave();

    // "Replace" over a damaged copy whose upload fails.
    replaceFile(copyFile(), "{cut");
    refusingStores = true;
    // The player's answer alone is not enough for the synced tip either: with the upload refused,
    // the game must say that it was kept here.
    signIn("msgbox.cloud_replace");
    expectTold("tip.cloud_kept_here", "tip.gamecenter_logged");
}

}  // namespace
}  // namespace velmora
