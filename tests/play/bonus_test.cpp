/*
 * Moves the clock past days and absences to test the daily gift and the goblins' earnings, two
 * panels that the hub offers by itself. The gift tests place a building first where a gift has to
 * be due, then compare the panel with the gift table and with the stored day and time. The
 * earnings tests start from a hub with a hut and leave it either by closing the game or by sending
 * it to the background. Both groups check that a payment is made once, even when the panel is
 * interrupted.
 */
#include "core/tinyutils_text.h"
#include "game/daily_bonus.h"
#include "game/offline_earnings.h"
#include "support/hub_test.h"
#include "support/label_fit.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;

struct DailyGifts : HubTest {
    /// Closes the game and starts it again on the hub, an hour past the next noon: a gift claimed in the
    /// morning is due only from the next day's noon.
    void comeBackTomorrow() {
        const Epoch now = driver().clock.now();
        // At 15:00 noon lies three hours back, so the game stays closed for 24 - 3 + 1 = 22 hours
        // and starts again at 13:00 the next day.
        quit(std::chrono::seconds(tinyutils::fixDayTime(now) + DailyBonus::DAY + 3600 - now));
        ASSERT_TRUE(enterAsGuest());
        hearOut();
        // The gift waits for the server's clock, which comes a moment after the start.
        wait(1s);
    }
    bool giftShown() { return isShown("layerDay1"); }
    DailyBonusRecord stored() { return DailyBonusRecord::parse(mgr_game().getString(DailyBonus::PROPERTY)); }
    Amount held(std::string_view id) { return mgr_game().bag.getItemAmount(id); }
    // The claim is stamped with the server's day, so the expected noon comes from its time and not
    // from the device's clock.
    Epoch serverNoon() { return tinyutils::fixDayTime(toAmount(app().core.mgr_settings.get("svr_time"))); }
    /// What the gift of that row gives: an item, or the coins or gems.
    std::string heldOf(const DailyBonusReward& gift) {
        using enum DailyBonusReward::Style;
        // Coins and gems can be asked of the bag by these names as well, so held() serves for all
        // three styles.
        return gift.style == Item ? gift.item_id : gift.style == Gem ? "gem" : "coin";
    }
    double centreX(std::string_view id) { return driver().element(id).localToContent().x; }

    // A standing building is what makes the first gift due.
    void placeALorry() {
        mgr_game().set("mushroom", 20);
        openHub();
        press("btnBuild");
        press("btnBuild", 2);
        tapCell(HOME_PLOT);
        press("btnOK");
    }
    void fillBag() {
        for (int sid = 1; sid <= mgr_game().bag.capacity(); ++sid) {
            mgr_game().bag.addItemToBag(sid, "mushroom_1_1", 1);
        }
    }
};

TEST_F(DailyGifts, AGiftADayFromTheFirstBuildingOnAndANewWeekAfterTheSeventh) {
    openHub();
    wait(1s);
    EXPECT_FALSE(giftShown());
    placeALorry();
    openHub();  // The first needs no waiting.
    wait(1s);

    for (int day = 1; day <= 8; ++day) {
        if (day > 1) comeBackTomorrow();
        ASSERT_TRUE(giftShown()) << day;
        const DailyBonusReward& gift = mgr_game().tables.dailyBonusData.at(day);
        const Amount before = held(heldOf(gift));
        ASSERT_EQ(driver().elements("btnClaim").size(), 1);
        // The row of seven starts over while the stored day runs on: day 8 falls on cell (8 - 1) %
        // 7 + 1 = 1 with no stamps, yet pays row 8 of the table and stores 9.
        const int cell = (day - 1) % DailyBonus::WEEK + 1;
        EXPECT_EQ(driver().elements("sprCheck").size(), cell - 1) << day;
        for (int past = 1; past < cell; ++past) {
            // The stamp of a day gone by leaves its amount readable.
            auto& count = dynamic_cast<Label&>(*driver().elements("lblCount").at(past - 1));
            const Rect stamp = driver().elements("sprCheck").at(past - 1)->contentBounds();
            EXPECT_TRUE(inkOf(count).intersected(stamp).isEmpty()) << textOf("lblCount", past);
        }
        // The one claim button stands in the column of the day that is due.
        EXPECT_DOUBLE_EQ(centreX("btnClaim"), driver().element("lblDay", cell).localToContent().x);
        EXPECT_EQ(textOf("lblDay", cell), "Day " + std::to_string(cell));
        EXPECT_EQ(textOf("lblCount", cell), "x" + std::to_string(gift.amount));

        press("btnClaim");
        EXPECT_FALSE(giftShown());
        EXPECT_TRUE(sawTip("tip.get_item"));
        EXPECT_EQ(held(heldOf(gift)), before + gift.amount) << day;
        EXPECT_EQ(stored().day, day + 1);
        // The record holds noon of the day of the claim, not its moment, so the hour at which a
        // gift was taken does not shift the next one.
        EXPECT_EQ(stored().lasttime, serverNoon());
    }
    openHub();
    wait(1s);
    EXPECT_FALSE(giftShown());  // The same day.
}

TEST_F(DailyGifts, TheGuideSpeaksAloneAndTheGiftComesWhenHeHasDone) {
    constexpr CellPos WILD_RED{3, 5};
    ASSERT_TRUE(enterAsGuest());
    EXPECT_TRUE(hearOut());  // The welcome, before anything is built and a gift could be due.
    EXPECT_FALSE(giftShown());
    // Foraging, harvesting and watering bring the guide to the step where he speaks on every arrival,
    // until a board is won; a lorry built before that makes the first gift due.
    tapCell(WILD_RED);
    tapCell(HOME_GUIDE);
    EXPECT_TRUE(hearOut());
    press("sprIcon");
    wait(2s);
    press("btnWater");
    tapCell(HOME_GUIDE);
    EXPECT_TRUE(hearOut());
    press("btnBuild");
    press("btnBuild", 2);
    tapCell(HOME_PLOT);
    press("btnOK");
    ASSERT_EQ(buildingAt(HOME_PLOT).buildId, "lorry_1");
    ASSERT_EQ(mgr_game().getInt("npc_guide"), 4);

    // The guide is not heard out after this start, so his speech and a due gift compete for the
    // screen.
    quit(std::chrono::seconds(DailyBonus::DAY));
    ASSERT_TRUE(enterAsGuest());
    wait(1s);
    ASSERT_TRUE(isShown("btnContinue"));
    // The gift would take the touches that turn the pages.
    constexpr int MOST_PAGES = 10;
    // The limit lets a speech that does not end fail the check below instead of looping forever.
    for (int page = 0; page < MOST_PAGES && isShown("btnContinue"); ++page) {
        ASSERT_FALSE(giftShown()) << page;
        driver().tap("btnContinue");
        wait(1s);
    }
    EXPECT_FALSE(isShown("btnContinue"));
    EXPECT_TRUE(giftShown());
}

TEST_F(DailyGifts, ASecondTapWhileItFadesPaysNothingMore) {
    placeALorry();
    comeBackTomorrow();
    // A bare tap does not wait for the panel to fade. The assertion after it proves that the
    // button is still there to be hit a second time.
    driver().tap("btnClaim");
    ASSERT_TRUE(isShown("btnClaim"));
    driver().tap("btnClaim");
    settle();
    EXPECT_FALSE(giftShown());
    EXPECT_EQ(held("coin"), mgr_game().tables.dailyBonusData.at(1).amount);
    EXPECT_EQ(stored().day, 2);
}

TEST_F(DailyGifts, AGiftAlreadyOpenOnTheHubIsNotOfferedASecondTime) {
    open("pop_dailybonus");
    // Time for the hub to make its own offer, which must not add a second panel over the open one.
    wait(1s);
    EXPECT_EQ(driver().elements("layerDay1").size(), 1U);
    press("btnClaim");
    EXPECT_FALSE(giftShown());
}

TEST_F(DailyGifts, AGameLeftOpenOnTheHubOffersTheNextDaysGiftWhenItIsResumed) {
    placeALorry();
    openHub();
    wait(1s);
    press("btnClaim");
    // Unlike comeBackTomorrow(), this keeps the same game running. The second at the end lets the
    // server's time arrive, on which the gift depends.
    const auto resumeAfter = [this](std::chrono::seconds away) {
        app().engine.send(AppEvent::Suspend);
        driver().skip(away);
        app().engine.send(AppEvent::Resume);
        wait(1s);
    };
    const auto lastFetch = [this] { return app().core.mgr_settings.getInt("adbarupdatetime"); };
    const double fetched = lastFetch();
    resumeAfter(10min);
    EXPECT_EQ(lastFetch(), fetched) << "the server is asked at most every half hour";
    EXPECT_FALSE(giftShown());

    const Epoch now = driver().clock.now();
    // The next day is far beyond the half hour, so the time is fetched again; without that the hub
    // would not learn that a new gift is due.
    resumeAfter(std::chrono::seconds(tinyutils::fixDayTime(now) + DailyBonus::DAY + 3600 - now));
    EXPECT_GT(lastFetch(), fetched);
    ASSERT_TRUE(giftShown());
    press("btnClaim");
    EXPECT_EQ(stored().day, 3);
}

TEST_F(DailyGifts, AnItemWaitsWhileTheBagIsFullAndTheBagCanBeOpenedThere) {
    placeALorry();
    // Day 2 gives an item, and a last time of 1 lies so far back that the gift is due. The full
    // bag is set up before the restart and must come back with it.
    mgr_game().set(DailyBonus::PROPERTY, DailyBonusRecord{.lasttime = 1, .day = 2}.text());
    fillBag();
    comeBackTomorrow();
    const std::string before = mgr_game().getString(DailyBonus::PROPERTY);
    press("btnClaim");
    press("btnOk");
    EXPECT_TRUE(giftShown());
    // The record has to stay exactly as it was: a changed day or time would cost the player the
    // gift.
    EXPECT_EQ(mgr_game().getString(DailyBonus::PROPERTY), before);

    press("btnBag");
    EXPECT_TRUE(isShown("touchBG"));
    // The slot is freed while the bag lies over the gift, and the claim then succeeds without the
    // gift being opened anew.
    mgr_game().bag.removeItemByBagId(1);
    press("btnClose");
    press("btnClaim");
    EXPECT_FALSE(giftShown());
    EXPECT_EQ(held("magnifier"), 2);
    EXPECT_EQ(stored().day, 3);
}

struct GoblinEarnings : HubTest {
    /// A first hut earns 0.5 mushrooms, 3 coins and 0.005 gems a minute.
    void openHubWithHut() { openHubWith(HOME_PLOT, "goblinhut_1", MAPCELLSTATE_BUILDING); }
    Amount amountOf(std::string_view property) { return mgr_game().getInt(property); }
    // Leaves the game in memory, so what is earned is offered on the resume; quit() covers the way
    // through a new start.
    void away(std::chrono::seconds time) {
        app().engine.send(AppEvent::Suspend);
        driver().skip(time);
        app().engine.send(AppEvent::Resume);
        settle();
    }
};

TEST_F(GoblinEarnings, AnotherStartPaysWhatTheHutEarnedAndKeepsItThroughAClosedFlight) {
    openHubWithHut();
    quit(45min);
    ASSERT_TRUE(enterAsGuest());
    ASSERT_TRUE(isShown("btnClaim"));
    // Just under 45 minutes at 3 coins a minute gives 134 instead of 135. The gems come to about
    // 45 × 0.005 = 0.225, less than one, so their label is not shown.
    EXPECT_EQ(textOf("lblMushrooms"), "21 mushrooms");
    EXPECT_EQ(textOf("lblCoins"), "134 coins");
    EXPECT_FALSE(isShown("lblGems"));

    driver().tap("btnClaim");
    EXPECT_FALSE(isEnabled("btnClaim"));
    EXPECT_EQ(amountOf("coin"), 234);
    EXPECT_EQ(amountOf("mushroom"), 21);
    EXPECT_EQ(amountOf(OfflineEarnings::SINCE), 0);
    EXPECT_EQ(textOf("lblCoin"), "$100");  // The counters wait for the icons.
    // The game closes while the icons are still flying. The earnings were booked at the tap and
    // SINCE was cleared with them, so the next start neither loses them nor pays them again.
    quit(10s);

    ASSERT_TRUE(enterAsGuest());
    settle();
    EXPECT_FALSE(isShown("btnClaim"));
    EXPECT_EQ(amountOf("coin"), 234);
    EXPECT_EQ(amountOf("sum_coin_total"), 134);
}

TEST_F(GoblinEarnings, ALongAbsenceEarnsTheFirstHutsOneGem) {
    openHubWithHut();
    // A long absence is not paid in full: ten hours at 3 coins a minute would be 1800. The 600
    // coins are worth 200 minutes, which at 0.005 gems a minute is the one gem, and the 60
    // mushrooms are worth 120 minutes.
    away(10h);
    EXPECT_EQ(textOf("lblGems"), "1 gem");
    EXPECT_EQ(textOf("lblCoins"), "600 coins");
    EXPECT_EQ(textOf("lblMushrooms"), "60 mushrooms");
}

TEST_F(GoblinEarnings, AResumeOffersOnePanelWhoseCountersFollowTheIcons) {
    openHubWithHut();
    // Too short to be offered, but the time is not lost: the next panel shows 32 coins, more than
    // the 30 that its ten minutes alone would bring.
    away(90s);
    EXPECT_FALSE(isShown("btnClaim"));
    away(10min);  // From the first of the two absences.
    ASSERT_TRUE(isShown("btnClaim"));
    EXPECT_EQ(textOf("lblCoins"), "32 coins");
    // With the panel still open, another absence must neither add a second one nor change the
    // amount on offer.
    away(10min);
    EXPECT_EQ(driver().elements("btnClaim").size(), 1);
    EXPECT_EQ(textOf("lblCoins"), "32 coins");

    driver().tap("btnClaim");
    wait(100ms);
    EXPECT_EQ(textOf("lblCoin"), "$100");
    wait(2s);
    EXPECT_FALSE(isShown("btnClaim"));
    EXPECT_EQ(textOf("lblCoin"), "$132");
    EXPECT_EQ(amountOf("coin"), 132);
    EXPECT_EQ(amountOf(OfflineEarnings::SINCE), 0);
}

TEST_F(GoblinEarnings, AwayFromTheHubTheEarningsWaitForItsReturn) {
    openHubWithHut();
    scenes().go("scn_research");
    ASSERT_TRUE(reaches("scn_research"));
    // An hour earns just under 60 × 3 = 180 coins. The offer is held back on the research screen
    // and made on the way back to the hub.
    away(1h);
    EXPECT_FALSE(isShown("btnClaim"));
    press("btnQuit");
    ASSERT_TRUE(reaches("scn_map"));
    EXPECT_EQ(textOf("lblCoins"), "179 coins");
}

}  // namespace
}  // namespace velmora
