/*
 * Drives the advert bar, the prompts and the banners through a rig whose phone, plug-in, web and
 * clock are scripted. A test puts offers or settings in place, calls a display, then reads the
 * result off the stage, the open alert, the opened links or the calls recorded by the plug-in.
 * Taking the recorded calls empties the record, so a comparison covers what happened since the
 * last take.
 */
#include "online/online_rig.h"
#include "platform/md5.h"

namespace velmora {
namespace {

/// A phone, or the simulator, with the plug-in started and offers in the cache.
struct DisplayRig : OnlineRig {
    explicit DisplayRig(const DeviceFacts& facts = iPhoneFacts()) : OnlineRig(facts) {
        // Starting the plug-in makes calls of its own, which are taken and dropped next; left in
        // place, they would stand in front of the calls a test expects.
        online.mgr_plugin.init();
        phone.plugin.takeCalls();
    }

    /// Offer N is called "Game N" and leads to "https://ads.test/N".
    void cacheOffers(int count) {
        // A count of zero still writes a well-formed document, with an empty list, which is a
        // different case from having no file.
        std::vector<std::string> offers;
        for (int number = 1; number <= count; ++number) {
            offers.push_back(fmt::format(
                R"({{"icon": "{0}", "name": "Game {0}", "url": "https://ads.test/{0}"}})", number));
            // The picture is stored under the MD5 of the offer's icon text, so offer 3 needs a
            // file named md5("3"). Solid red lets a test recognise it from one pixel.
            services.images.savePng(Bitmap::filled(8, 8, {255, 0, 0, 255}),
                                    directories().caches / md5(std::to_string(number)));
        }
        writeFile("ad.jsn", fmt::format(R"({{"list": [{}]}})", fmt::join(offers, ",")), Directory::Caches);
    }
    // Searches the last child of the stage, so the display under test must be the one added last.
    // The stage must not be empty, because the index is the count less one.
    TuiObject& element(const std::string& id) {
        return static_cast<TuiObject&>(stage.child(stage.numChildren() - 1)).element(id);
    }

    AdsManager& ads = online.mgr_ads;
};

TEST(AdBarTest, ShowsThreeOtherGamesAndOpensWhatIsTapped) {
    DisplayRig rig;
    rig.cacheOffers(4);
    ASSERT_TRUE(rig.ads.bar.adbarShow());
    // A second call while the bar is up reports false.
    EXPECT_FALSE(rig.ads.bar.adbarShow());
    rig.wait(300ms);
    EXPECT_EQ(rig.element("sprPanel").contentBounds(), (Rect{8, 466, 368, 100}));

    std::vector<std::string> captions;
    for (const char* id : {"icon_1", "icon_2", "icon_3"}) {
        TuiObject& slot = rig.element(id);
        captions.push_back(slot.label("lblCaption").getText());
        EXPECT_EQ(rig.colorAt(slot.localToContent()), (Pixel{255, 0, 0, 255}));
        rig.tap(slot.button("btnIcon"));
        // Comparing last characters is enough because the offers have one-digit numbers: "Game 3"
        // must open ".../3".
        EXPECT_EQ(rig.device.openedUrls.back().back(), captions.back().back());
    }
    // Four offers compete for three slots and offer 2 is the one left out. The order of the slots
    // is not fixed, so the captions are compared as a set.
    EXPECT_THAT(captions, testing::UnorderedElementsAre("Game 1", "Game 3", "Game 4"));

    // The icon taps above opened links too; they are cleared so that the next comparison sees the
    // buttons alone.
    rig.device.openedUrls.clear();
    for (const char* id : {"btnMail", "btnMore", "btnWeibo", "btnFacebook", "btnTwitter"}) {
        rig.tap(rig.element(id));
    }
    EXPECT_THAT(rig.device.openedUrls,
                ElementsAre("mailto:support@example.com", "https://example.com/velmora"));
    using enum SocialNetwork;
    // Key compares just the network of each post and leaves its content open.
    EXPECT_THAT(rig.phone.plugin.posts,
                ElementsAre(testing::Key(SinaWeibo), testing::Key(Facebook), testing::Key(Twitter)));
    EXPECT_THAT(rig.engine.missing.all(), IsEmpty());

    rig.ads.bar.adbarHide();
    rig.wait(200ms);
    EXPECT_EQ(rig.stage.numChildren(), 0U);
}

TEST(AdBarTest, MakesDoWithFewOffersAndFetchesWhatIsNotCached) {
    DisplayRig rig;
    // Marks the last complete fetch as made this moment, so the request counted below is due to
    // the empty cache and not to the age of the offers.
    rig.settings.set("adbarupdatetime", rig.clock.now());
    EXPECT_FALSE(rig.ads.bar.adbarShow());
    EXPECT_EQ(rig.web.requests.size(), 1U);
    rig.cacheOffers(0);
    EXPECT_FALSE(rig.ads.bar.adbarShow());
    rig.cacheOffers(2);
    ASSERT_TRUE(rig.ads.bar.adbarShow());
    // Offer 2 is left out as in the test above, so two cached offers fill one slot and the second
    // is hidden.
    EXPECT_TRUE(rig.element("icon_1").isVisible);
    EXPECT_FALSE(rig.element("icon_2").isVisible);
}

TEST(AdPromptsTest, EachMessageShowsOnce) {
    DisplayRig rig;
    rig.settings.set("ad_url", "https://ads.test/news");
    // "One" comes twice in a row: the repeat must open no alert, and the new text "Two" must open
    // one again.
    for (const auto& [message, shown] : {std::pair{"One", true}, {"One", false}, {"Two", true}}) {
        rig.settings.set("ad_msg", message);
        rig.ads.prompts.showAdMsg();
        EXPECT_EQ(rig.alertText(), shown ? fmt::format("|{}|OK,Cancel", message) : "");
        // The text is compared as a std::string because the loop variable is a plain character
        // pointer. In the second pass there is no alert to answer. The link opens for OK alone,
        // hence the single address below.
        rig.systemUi.answer(message == std::string("Two") ? "OK" : "Cancel");
    }
    EXPECT_THAT(rig.device.openedUrls, ElementsAre("https://ads.test/news"));
}

TEST(AdPromptsTest, ThePlayerIsInvitedToShareUntilTheyHave) {
    DisplayRig rig;
    rig.settings.set("sns_msg", "Share?");
    rig.settings.set("sns_content", "Look");
    // Replaces the label of the second button; the first and third keep their default labels.
    rig.settings.set("sns_button_2", "QQ");
    // Cancelling must leave the invitation open, so the second pass expects the same alert again.
    for (const char* answer : {"Cancel", "QQ"}) {
        rig.ads.prompts.showSNSMsg(rig.lifetime, rig.stage, rig.says("shared"));
        EXPECT_EQ(rig.alertText(), "|Share?|Sina Weibo,QQ,Twitter,Cancel");
        rig.systemUi.answer(answer);
    }
    EXPECT_TRUE(rig.systemUi.isActivityIndicatorShown());
    rig.wait(2s);
    // The relabelled second button still posts to TencentWeibo. One post and one "shared" for two
    // invitations show that Cancel did neither.
    EXPECT_THAT(rig.phone.plugin.posts,
                ElementsAre(std::pair(SocialNetwork::TencentWeibo, SocialPost{"Look", "", "capture.png"})));
    EXPECT_TRUE(isFile(rig.directories().documents / "capture.png"));
    EXPECT_THAT(rig.takeHeard(), ElementsAre("shared"));
    // Once the player has shared, the same call must leave the game unblocked.
    rig.ads.prompts.showSNSMsg(rig.lifetime, rig.stage);
    EXPECT_FALSE(rig.isBlocked());
}

TEST(AdBannersTest, EveryFourthInterstitialShowsAndAPayingPlayerSeesNoBanner) {
    DisplayRig rig;
    std::string shown;
    // Call 4 shows by count and call 6 by force. The forced one starts the count afresh: calls 7
    // to 10 count as 1 to 4, so the tenth shows. Without the restart, an earlier call would have
    // shown instead.
    for (const bool force : {false, false, false, false, false, true, false, false, false, false}) {
        rig.ads.banners.showChartboost(force);
        shown += rig.phone.plugin.takeCalls().empty() ? '.' : 'x';
    }
    EXPECT_EQ(shown, "...x.x...x");

    rig.ads.banners.showAdMobBanner();
    rig.settings.set("paiduser", true);
    // With "paiduser" set this call must not reach the plug-in, while the later hide still does.
    rig.ads.banners.showAdMobBanner();
    rig.ads.banners.hideAdMobBanner();
    EXPECT_THAT(rig.phone.plugin.takeCalls(), ElementsAre("showAdMobBanner", "hideAdMobBanner"));
}

TEST(AdBannersTest, TheHeightFollowsTheClassOfDevice) {
    const std::vector<std::pair<DeviceFacts, double>> cases{
        {{.architecture = "iPad7,1", .targetStore = "apple"}, 90},
        {{.architecture = "iPhone", .targetStore = "apple", .heightInInches = 6}, 100},
        {{.architecture = "iPad", .targetStore = "google", .heightInInches = 5}, 100},
        {{.targetStore = "other", .widthInInches = 5.1}, 119}};
    OnlineRig rig;
    for (const auto& [facts, height] : cases) {
        // The facts change under one manager, so the height has to be worked out at each call and
        // not remembered from the first.
        rig.device.facts = facts;
        EXPECT_EQ(rig.online.mgr_ads.banners.getAdmobBannerHeight(), height) << facts.architecture;
    }
}

TEST(AdBannersTest, WithoutThePluginTheDeviceOrTheSimulatorShowsOne) {
    OnlineRig android(androidFacts());
    AdBanners& banners = android.online.mgr_ads.banners;
    for (const bool enabled : {false, true}) {
        // With adverts switched off, none of the three calls may reach the phone, not even the
        // hide; the three recorded calls come from the second pass.
        android.core.cfg.enableAds = enabled;
        banners.showAdMobBanner();
        banners.showBanner(BannerEdge::Bottom);
        banners.hideAdMobBanner();
    }
    EXPECT_THAT(android.phone.banners.takeCalls(), ElementsAre("show 0 0", "show 0 546", "hide"));

    OnlineRig simulator;
    simulator.online.mgr_ads.banners.showAdMobBanner();
    // Showing twice must leave one banner on the stage, so that a single hide clears it.
    simulator.online.mgr_ads.banners.showAdMobBanner();
    ASSERT_EQ(simulator.stage.numChildren(), 1U);
    EXPECT_EQ(simulator.stage.contentBounds(), (Rect{0, 0, 384, 100}));
    simulator.online.mgr_ads.banners.hideAdMobBanner();
    EXPECT_EQ(simulator.stage.numChildren(), 0U);
}

}  // namespace
}  // namespace velmora
