/*
 * Tests buying and restoring from the request to the goods in the player's settings. In the
 * simulator an alert decides how a request ends; on a phone the test plays the store and reports
 * transactions through the callback that the game has set. Delivery and the answer to the screen
 * are separate: goods arrive even when nobody waits, while the callbacks belong to the lifetime of
 * the shop. While a request runs the screen is blocked, so each way to end it must also free the
 * screen.
 */
#include "online/online_rig.h"

namespace velmora {
namespace {

using enum TransactionState;

// "free" has no product id, so the phone's store cannot sell it, and "damaged" is not a row at all
// and must be passed over. The ids differ between the stores, which shows which one was used.
constexpr const char* PRODUCTS = R"({
    "free": {"type": "clock", "count": 1, "price_type": "free"},
    "small": {"type": "gem", "count": 100, "price": "$1", "productId": "a.small", "googleproductId": "g.small"},
    "star": {"type": "stars", "count": 3, "price": "$2", "productId": "a.star", "googleproductId": "g.star"},
    "damaged": 7})";

/// A started store and a player with 5 gems. Requests belong to `shop`.
struct StoreRig : OnlineRig {
    explicit StoreRig(const DeviceFacts& facts = {}, const char* products = PRODUCTS)
        : OnlineRig(facts, {{"dat/usditems.jsn", products}}) {
        // The store's name and the starting gems are set before init(), which is when the products
        // are first loaded.
        service.name = facts.targetStore;
        settings.set("gem", 5);
        store.init();
        startUpCalls = service.takeCalls();
    }

    void buy(const std::string& key) {
        store.purchase(shop, key, says("bought"), says("failed"), says("cancelled"));
    }
    void restore() {
        const auto onRestored = [this](const StoreManager::Keys& keys) {
            says(fmt::format("restored {}", fmt::join(keys, " ")))();
        };
        store.restore(shop, "", onRestored, says("failed"), says("restore cancelled"));
    }
    // Leaves the game and comes back, as happens when the store puts its own screen in front.
    void resume() {
        engine.send(AppEvent::Suspend);
        engine.send(AppEvent::Resume);
    }
    double gems() const { return settings.getInt("gem"); }
    // An idle state is not enough: a block left on the screen would lock the player out.
    bool isAtRest() { return store.stats() == STORESTATS_IDLE && !isBlocked(); }

    StoreManager& store = online.mgr_store;
    ScriptedStore& service = phone.store;
    // Ending this lifetime stands for closing the shop while the rig itself goes on.
    Lifetime shop = lifetime.child();
    std::vector<std::string> startUpCalls;
};

TEST(StoreManagerTest, TheSimulatorAsksHowAPurchaseEnds) {
    StoreRig rig;
    rig.buy("small");
    EXPECT_EQ(rig.alertText(), "purchase simulator|purchase small succeed or not?|YES,NO");
    rig.systemUi.answer("NO");
    // Even with "YES" a key that is not in the table fails, and it must not mark the player as
    // paying.
    rig.buy("unknown");
    rig.systemUi.answer("YES");
    EXPECT_FALSE(rig.settings.getBool("paiduser"));

    rig.buy("small");
    rig.systemUi.answer("YES");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("cancelled", "failed", "bought"));
    EXPECT_EQ(rig.mgr_game.getInt("gem"), 105);
    EXPECT_TRUE(rig.settings.getBool("paiduser"));
    // A simulated purchase delivers the gems and marks the player as paying, but is not counted.
    EXPECT_TRUE(rig.settings.get("buytimes").isNone());
    EXPECT_TRUE(rig.isAtRest());
    EXPECT_THAT(rig.startUpCalls, IsEmpty());
}

TEST(StoreManagerTest, TheSimulatorRestoresEveryRow) {
    StoreRig rig;
    for (const char* answer : {"NO", "YES"}) {
        rig.restore();
        EXPECT_EQ(rig.alertText(), "purchase simulator|restore all succeed or not?|YES,NO");
        rig.systemUi.answer(answer);
    }
    // The free row is restored too, since no product id is needed here; the damaged one is
    // missing.
    EXPECT_THAT(rig.takeHeard(), ElementsAre("restore cancelled", "restored free small star"));
    EXPECT_EQ(rig.settings.getInt("stars"), 3);
    EXPECT_TRUE(rig.isAtRest());
}

TEST(StoreManagerTest, EveryTransactionIsFinishedAndEndsThePurchase) {
    // What the store reports and what must follow from it. Rows that leave out the alert expect
    // none.
    struct Case {
        StoreTransaction transaction;
        std::string heard;
        double gems;
        double purchases;
        std::string alert;
    };
    // A paid product that is no longer in the table delivers nothing and reports "failed", yet
    // counts as a purchase. Of the two failures, "invalidClient" stays silent, while the other
    // shows an alert and is reported as "cancelled".
    const std::vector<Case> cases{{{Purchased, "a.small"}, "bought", 105, 1},
                                  {{Purchased, "a.withdrawn"}, "failed", 5, 1},
                                  {{Purchased, ""}, "failed", 5, 1},
                                  {{Cancelled, "a.small"}, "cancelled", 5, 0},
                                  {{Failed, "a.small", "invalidClient"}, "failed", 5, 0},
                                  {{Failed, "a.small", "unknown", "Offline"},
                                   "cancelled",
                                   5,
                                   0,
                                   "Store error|The store could not finish the purchase: unknownOffline|OK"},
                                  {{Other, "a.small"}, "failed", 5, 0}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases.data());
        StoreRig rig(iPhoneFacts());
        rig.buy("small");
        EXPECT_TRUE(rig.isBlocked() && rig.systemUi.isActivityIndicatorShown());
        rig.service.report(expected.transaction);

        // Each transaction is finished, even a failed or unknown one, because a store keeps
        // reporting those that are not.
        EXPECT_THAT(rig.service.takeCalls(),
                    ElementsAre("purchase a.small", "finish " + expected.transaction.productIdentifier));
        EXPECT_THAT(rig.takeHeard(), ElementsAre(expected.heard));
        EXPECT_EQ(rig.gems(), expected.gems);
        EXPECT_EQ(rig.settings.getInt("buytimes"), expected.purchases);
        EXPECT_EQ(rig.alertText(), expected.alert);
        // Most rows have no alert open at this point, and the answer then changes nothing.
        rig.systemUi.answer("OK");
        EXPECT_TRUE(rig.isAtRest());
    }
}

TEST(StoreManagerTest, WhatIsPaidForIsDeliveredWithNobodyWaiting) {
    StoreRig phone(iPhoneFacts());
    // No purchase is under way, yet the 100 gems must arrive. The next one is reported after the
    // shop has closed, which makes 5 + 100 + 100 = 205.
    phone.service.report({Purchased, "a.small"});  // Left over from an earlier run.
    phone.buy("small");
    phone.shop.end();
    phone.service.report({Purchased, "a.small"});
    EXPECT_EQ(phone.gems(), 205);
    EXPECT_THAT(phone.takeHeard(), IsEmpty());

    StoreRig simulator;
    simulator.buy("small");
    simulator.shop.end();
    // The alert outlives the shop, and its answer still delivers.
    simulator.systemUi.answer("YES");
    EXPECT_EQ(simulator.gems(), 105);
    EXPECT_THAT(simulator.takeHeard(), IsEmpty());
}

TEST(StoreManagerTest, ARequestThatCannotBeMadeFailsAtOnce) {
    StoreRig rig(iPhoneFacts());
    // Four reasons to fail before the store is called: no product id, an unknown key, and
    // purchases switched off for both a purchase and a restore.
    rig.buy("free");
    rig.buy("unknown");
    rig.service.allowsPurchases = false;
    rig.buy("small");
    rig.restore();
    // Waits out the time limit of a restore to show that the refused one does not fail a second
    // time.
    rig.wait(StoreManager::RESTORE_TIMEOUT);
    EXPECT_THAT(rig.takeHeard(), ElementsAre("failed", "failed", "failed", "failed"));
    EXPECT_THAT(rig.service.takeCalls(), IsEmpty());
    EXPECT_TRUE(rig.isAtRest());

    // Product data that cannot be read leaves an empty table: nothing to load and nothing to buy,
    // but a store that still answers.
    StoreRig damaged(iPhoneFacts(), "[1, 2");
    damaged.buy("small");
    EXPECT_THAT(damaged.takeHeard(), ElementsAre("failed"));
    EXPECT_THAT(damaged.startUpCalls, IsEmpty());
}

TEST(StoreManagerTest, AndroidListensBeforeItTakesMoney) {
    StoreRig rig(androidFacts());
    rig.service.active = false;
    rig.buy("small");
    // The callback is still empty, so nobody would hear of a payment. A purchase made now has to
    // fail without reaching the store.
    EXPECT_FALSE(rig.service.report);
    rig.service.active = true;
    rig.buy("small");
    rig.service.report({Purchased, "g.small"});
    EXPECT_THAT(rig.service.takeCalls(), ElementsAre("purchase g.small", "finish g.small"));
    EXPECT_THAT(rig.takeHeard(), ElementsAre("failed", "bought"));
}

TEST(StoreManagerTest, ARestoreEndsASecondAfterItsLastProduct) {
    StoreRig rig(iPhoneFacts());
    rig.restore();
    for (const char* product : {"a.small", "a.star", "a.withdrawn"}) {
        rig.service.report({Restored, product});
        EXPECT_TRUE(rig.isBlocked());
        // The reports come at 0, 0.9 and 1.8 seconds. "a.star" restarts the wait of one second, so
        // the restore is still running at 1.8 and ends at 1.9. "a.withdrawn" is unknown and does
        // not restart it; otherwise the end would come at 2.8, after the check at 2.7.
        rig.wait(900ms);
    }
    EXPECT_THAT(rig.takeHeard(), ElementsAre("restored small star"));
    EXPECT_TRUE(rig.settings.getBool("paiduser"));
    EXPECT_TRUE(rig.settings.get("buytimes").isNone());
    EXPECT_TRUE(rig.isAtRest());

    // Arrives when the restore is over: the gems go from 105 to 205, but no callback runs again.
    rig.service.report({Restored, "a.small"});
    rig.wait(StoreManager::RESTORE_TIMEOUT);
    EXPECT_EQ(rig.gems(), 205);
    EXPECT_THAT(rig.takeHeard(), IsEmpty());
}

TEST(StoreManagerTest, ARestoreThatBringsNothingGivesTheScreenBack) {
    StoreRig rig(iPhoneFacts());
    // First a store that stays silent, then one that brings back just an unknown product. Both
    // must end in one failure.
    for (const bool answered : {false, true}) {
        rig.restore();
        if (answered) rig.service.report({Restored, "a.withdrawn"});
        rig.wait(StoreManager::RESTORE_TIMEOUT);
        EXPECT_THAT(rig.takeHeard(), ElementsAre("failed"));
        EXPECT_TRUE(rig.isAtRest());
    }
}

TEST(StoreManagerTest, TheLastResumeStartsTheWaitForASilentStoreAndALateAnswerStillCounts) {
    StoreRig rig(iPhoneFacts());
    rig.buy("small");
    // A minute without a resume must not end the purchase, since the player may still be busy in
    // the store.
    rig.wait(60s);
    for (int resumes = 0; resumes < 2; ++resumes) {
        rig.resume();
        rig.wait(9s);
    }
    // 18 seconds after the first resume but 9 after the last, so the limit of 10 has started anew;
    // the next second reaches it.
    EXPECT_TRUE(rig.isBlocked());
    rig.wait(1s);
    EXPECT_TRUE(rig.isAtRest());
    // The purchase was already given up as failed, but the report still delivers and still tells
    // the shop.
    rig.service.report({Purchased, "a.small"});
    EXPECT_THAT(rig.takeHeard(), ElementsAre("failed", "bought"));

    rig.buy("small");
    rig.resume();
    rig.service.report({Cancelled, "a.small"});
    // The purchase has ended, so neither resume may leave a wait behind that adds "failed" 10
    // seconds later.
    rig.resume();
    rig.wait(11s);
    EXPECT_THAT(rig.takeHeard(), ElementsAre("cancelled"));
}

TEST(StoreManagerTest, PricesComeFromTheStoreWhenItCanTellThem) {
    StoreRig rig(iPhoneFacts());
    EXPECT_THAT(rig.startUpCalls, ElementsAre("loadProducts a.small a.star"));
    rig.store.updatePrice(rig.shop, rig.says("priced"));
    // Names one known product and one unknown. The known one takes the new price, the unknown one
    // is ignored, and "star", which is not mentioned, keeps the price from the table.
    rig.service.onLoaded({{"a.small", "¥6"}, {"a.withdrawn", "¥9"}});
    EXPECT_EQ(rig.store.usditems.at("small").price, "¥6");
    EXPECT_EQ(rig.store.usditems.at("star").price, "$2");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("priced"));

    rig.service.takeCalls();
    rig.resume();
    rig.service.loadsProducts = false;
    rig.resume();
    // Two resumes but one call: prices are asked for again on a resume, though not from a store
    // that cannot load products.
    EXPECT_EQ(rig.service.takeCalls().size(), 1U);
}

}  // namespace
}  // namespace velmora
