/*
 * Tests the bridge between the game and the phone's plug-in in both directions. Requests for
 * adverts, player names, achievements and recording go out as calls that the scripted plug-in
 * records, and its text messages come back as events handed to the listeners. The simulator and a
 * phone without the plug-in have no such partner, so there the bridge makes the events itself. The
 * rig starts the bridge, sets the start-up calls aside and then listens.
 */
#include "online/online_rig.h"

namespace velmora {
namespace {

/// A started bridge, with what it has told a listener and the player.
struct PluginRig : OnlineRig {
    explicit PluginRig(const DeviceFacts& facts = {}, bool hasPlugin = true) : OnlineRig(facts) {
        // The plug-in must be gone before init(), so that the bridge starts without it.
        if (!hasPlugin) engine.host.phone.plugin = nullptr;
        mgr_game.hooks.showtip = [this](const std::string& key) { tips.push_back(key); };
        bridge.init();
        startUpCalls = phone.plugin.takeCalls();
        // Added after init(), so the record holds just the events that follow the start.
        bridge.addListener(lifetime, [this](const PluginEvent& event) { events.push_back(event); });
    }

    PluginBridge& bridge = online.mgr_plugin;
    std::vector<std::string> startUpCalls;
    std::vector<std::string> tips;
    std::vector<PluginEvent> events;
};

TEST(PluginBridgeTest, TheSimulatorCountsAnAdvertAndRewardsItAMomentLater) {
    PluginRig rig;
    rig.bridge.showADRewarded();
    // After 80 ms the reward must still be outstanding: it has to arrive later, not inside the
    // call that asks for it.
    rig.wait(80ms);
    EXPECT_THAT(rig.events, IsEmpty());
    rig.wait(1s);
    ASSERT_EQ(rig.events.size(), 1U);
    EXPECT_TRUE(rig.events[0].isReward());
    EXPECT_EQ(rig.events[0].phase, PluginPhase::Chartboost);

    rig.bridge.showADInterstitial();
    // Rewarded and interstitial adverts raise the same count.
    EXPECT_EQ(rig.mgr_game.getInt("sum_adshow"), 2);
    EXPECT_FALSE(rig.bridge.isAvailabled());
    EXPECT_THAT(rig.startUpCalls, IsEmpty());
}

TEST(PluginBridgeTest, APhoneStartsTheNetworksAndAsksForAnAdvertTwiceAtMost) {
    PluginRig rig(iPhoneFacts());
    EXPECT_THAT(
        rig.startUpCalls,
        ElementsAre("init", "initGC", "initChartboost example-chartboost-id-ios example-chartboost-sign-ios",
                    "initVungle example-vungle-id-ios example-vungle-interstitial-ios "
                    "example-vungle-rewarded-ios",
                    "initTTAD example-ttad-app-id-ios Velmora"));
    const std::string show = "showTTAD example-ttad-rewarded-id-ios gift";
    // With an advert at hand one attempt is enough; without one the bridge tries once more and
    // then stops, which the wait of a second gives it time to do.
    for (const auto& [hasAdvert, attempts] : {std::pair{true, 1}, {false, 2}}) {
        rig.phone.plugin.hasAdvert = hasAdvert;
        rig.bridge.showADRewarded();
        rig.wait(1s);
        EXPECT_EQ(std::ranges::count(rig.phone.plugin.takeCalls(), show), attempts);
    }
    EXPECT_THAT(rig.events, IsEmpty()) << "only the plug-in may grant a reward";
    // Two requests, although three attempts were made: a repeat does not count as another advert.
    EXPECT_EQ(rig.mgr_game.getInt("sum_adshow"), 2);
}

TEST(PluginBridgeTest, EveryEventIsPassedOnAndOnlyAMissingAdvertGetsATip) {
    // A tip needs three things together: an advert network as the phase, a show action and the
    // reason "cache_first". The later rows break one of them at a time, with "offline", with
    // "cached" and with the phase "gc"; the last two lack nearly everything.
    const std::vector<std::pair<std::string, bool>> cases{
        {"phase:ttad|action:showRewarded|result:FALSE|reason:cache_first", true},
        {"phase:vungle|action:showInterstitial|reason:cache_first", true},
        {"phase:ttad|action:showRewarded|reason:offline", false},
        {"phase:chartboost|action:cached|style:video|result:true|reason:cache_first", false},
        {"phase:gc|action:showRewarded|reason:cache_first", false},
        {"action:earnReward|rank:3", false},
        {"", false}};
    PluginRig rig(androidFacts());
    for (const auto& [message, tipped] : cases) {
        rig.tips.clear();
        rig.phone.plugin.send(message);
        // The flag serves as the length of the list, so true expects one tip and false expects
        // none.
        EXPECT_EQ(rig.tips, std::vector<std::string>(tipped, "msgbox.ad_need_cache")) << message;
    }
    // Even the empty message counts as an event.
    ASSERT_EQ(rig.events.size(), cases.size());
    EXPECT_EQ(rig.events[0].result, false);
    // "earnReward" without a phase must not pass for a reward.
    EXPECT_FALSE(rig.events[5].isReward());
    EXPECT_EQ(rig.events[5].fields["rank"], 3);
    // The "cached" message prints its style and result to the console, with a tab between them.
    EXPECT_THAT(rig.console.str(), testing::HasSubstr("video\ttrue\n"));
}

TEST(PluginBridgeTest, AHandleKeepsNamingItsListenerAndNoListenerHarmsAnother) {
    PluginRig rig(iPhoneFacts());
    const auto listen = [&](const Lifetime& owner, const char* name) {
        return rig.bridge.addListener(owner, [say = rig.says(name)](const PluginEvent&) { say(); });
    };
    Lifetime screen = rig.lifetime.child();
    // Registered first, so an exception let through would keep the listeners behind it from
    // hearing the event.
    rig.bridge.addListener(rig.lifetime, [](const PluginEvent&) { throw std::runtime_error("broken"); });
    const Ticket first = listen(rig.lifetime, "first");
    const Ticket second = listen(rig.lifetime, "second");
    listen(rig.lifetime, "third");
    listen(screen, "closed");

    // Checks that a ticket is no position in a list. If it were, the listeners would start as
    // broken 0, first 1, second 2, third 3; removing 1 would move "third" to 2, and removing 2
    // would then take it instead of "second". Removing "first" again must do nothing.
    rig.bridge.removeListener(first);
    rig.bridge.removeListener(second);
    rig.bridge.removeListener(first);
    // Ending its owner removes a listener without a ticket.
    screen.end();
    rig.phone.plugin.send("phase:ttad|action:init");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("third"));
}

TEST(PluginBridgeTest, EachPlatformNamesItsPlayer) {
    struct Case {
        DeviceFacts device;
        // Left empty when the plug-in stays as the rig made it.
        std::function<void(ScriptedPlugin&)> arrange;
        std::string id;
        std::string name;
        bool available;
    };
    // On iOS a player can have an id and a name while Game Center is unavailable. On Android the
    // device id serves as both and decides alone, whatever Game Center says. A device that fits
    // neither platform has no player.
    const std::vector<Case> cases{
        {{}, {}, "KML_JMT_HTPGFQ", "EFL_ZKX_DJPJKSES", true},
        {iPhoneFacts(), {}, "G1234", "Fern: the First", true},
        {iPhoneFacts(), [](auto& plugin) { plugin.gameCenterAvailable = false; }, "G1234", "Fern: the First",
         false},
        {iPhoneFacts(), [](auto& plugin) { plugin.playerId = plugin.playerName = std::nullopt; }, "", "",
         false},
        {androidFacts(), [](auto& plugin) { plugin.gameCenterAvailable = false; }, "droid:7", "droid:7",
         true},
        {androidFacts(), [](auto& plugin) { plugin.androidId.reset(); }, "", "", false},
        {{.environment = "device"}, {}, "", "", false}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases.data());
        PluginRig rig(expected.device);
        // Runs after the bridge has started, so the values must be read when asked for and not
        // kept from the start.
        if (expected.arrange) expected.arrange(rig.phone.plugin);
        EXPECT_EQ(rig.mgr_game.hooks.getGCPlayerID(), expected.id);
        EXPECT_EQ(rig.bridge.getGCPlayerName(), expected.name);
        EXPECT_EQ(rig.bridge.isGameCenterAvailable(), expected.available);
    }
}

TEST(PluginBridgeTest, AchievementsAndRecordingAreForiOSOnly) {
    PluginRig iPhone(iPhoneFacts());
    // Nothing calls the bridge here: adding to a sum in the game is what sends the achievement.
    iPhone.mgr_game.sum("wildmushroom_gather", 15);
    EXPECT_THAT(iPhone.phone.plugin.takeCalls(), testing::Contains("reportGCAchievement wild_1 1.5"));
    EXPECT_TRUE(iPhone.bridge.recordStart());

    PluginRig android(androidFacts());
    android.mgr_game.sum("wildmushroom_gather", 15);
    EXPECT_FALSE(android.bridge.recordStart());
    EXPECT_THAT(android.phone.plugin.takeCalls(), IsEmpty());
}

TEST(PluginBridgeTest, APhoneWithoutThePluginHasNoPlayerAndNoAdvert) {
    PluginRig rig(iPhoneFacts(), false);
    EXPECT_FALSE(rig.bridge.isGameCenterAvailable()) << "or it would get the simulator's cloud copy";
    rig.bridge.showADRewarded();
    rig.wait(1s);
    // The event says that an advert has to be loaded first. No reward may be given here, unlike in
    // the simulator.
    ASSERT_EQ(rig.events.size(), 1U);
    EXPECT_TRUE(rig.events[0].needsCache());
}

}  // namespace
}  // namespace velmora
