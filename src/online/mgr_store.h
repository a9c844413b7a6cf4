#pragma once

#include "online/store_product.h"
#include "platform/display/display_object.h"
#include "platform/store_service.h"

namespace velmora {

class Core;

/// Whether a request still waits for the store's first answer.
enum StoreStats { STORESTATS_IDLE, STORESTATS_PURCHASING, STORESTATS_RESTORING };

/// Sells the packs, one request at a time, and delivers them into the settings document. In the simulator an
/// alert asks how each request ends. What is paid for is delivered even when the request's owner has gone;
/// only its callbacks are dropped.
class StoreManager {
public:
    using Callback = std::function<void()>;
    using Keys = std::vector<std::string>;
    using OnRestored = std::function<void(const Keys&)>;

    /// The setting that is true once the player has bought or restored something.
    static constexpr std::string_view PAID_USER = "paiduser";
    /// How long a restore waits for the store. One with nothing to restore is never answered.
    static constexpr Millis RESTORE_TIMEOUT = 30s;

    explicit StoreManager(Core& core);

    /// Empty when the table cannot be read.
    StoreProducts usditems;

    /// Reads the products, connects the store and asks for its prices.
    void init();
    /// `onDone` is not called when the prices cannot be asked for.
    void updatePrice(const Lifetime& owner, Callback onDone = {});
    void updatePrice() { updatePrice(lifetime); }

    /// `onSucceeded` runs after the delivery, and only when there was one.
    void purchase(const Lifetime& owner, const std::string& productKey, Callback onSucceeded = {},
                  Callback onFailed = {}, Callback onCancelled = {});
    /// Restores every earlier purchase, whatever `productKey` is. Only the simulator calls `onCancelled`.
    void restore(const Lifetime& owner, std::string_view productKey, OnRestored onSucceeded = {},
                 Callback onFailed = {}, Callback onCancelled = {});

    void transactionCallback(const StoreTransaction& transaction);
    /// False when the key names nothing to deliver.
    bool deliver(std::string_view productKey);
    /// Covers the screen until `endPurchase`, which also ends the request.
    void beginPurchase();
    void endPurchase();
    /// Coming back from the store's own screens without an answer starts a last wait for it.
    void onSystemResume();

    StoreStats stats() const { return requestState; }
    bool canMakePurchases() const;
    /// "apple", "google", another store's name, or "test" in the simulator.
    std::string getStoreTarget() const;
    /// "productId" or "googleproductId"; empty for a store that the table has no column for.
    std::string_view getProductIDField() const;
    /// Empty for a product that this store does not sell.
    std::string getProductIDbyKey(std::string_view productKey) const;
    std::optional<std::string> getKeybyProductID(std::string_view identifier) const;

private:
    /// Whom the latest request reports to. A late transaction still finds them here.
    struct Callbacks {
        OnRestored onSucceeded = [](const Keys&) {};
        Callback onFailed = [] {};
        Callback onCancelled = [] {};
    };

    StoreService* service() const;
    void connect();
    void begin(StoreStats request);
    void askSimulator(const std::string& subject, Callback onYes, Callback onNo);
    void simulatePurchase(const std::string& productKey);
    void simulateRestore(Callback onCancelled);

    Callback settle(const StoreTransaction& transaction);
    Callback settlePurchased(const std::string& identifier);
    void settleRestored(const std::string& identifier);
    void completeRestore();
    void showStoreError(const StoreTransaction& transaction);
    void fail();

    Lifetime lifetime;
    Core& core;
    bool connected = false;
    StoreStats requestState = STORESTATS_IDLE;
    Callbacks callbacks;
    std::optional<Keys> restore_keys;  ///< Present while a restore is under way.
    Ticket restoreTimer;               ///< Ends the restore, one way or the other.
    Ticket resumeTimer;
    Handle<DisplayObject> blocker;
};

}  // namespace velmora
