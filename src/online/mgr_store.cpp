/*
 * Sells and restores the products of a table and pays them out by raising counters in the
 * settings. `purchase` and `restore` clear the previous request in `begin`, store the callbacks
 * and ask the store, whose answers arrive in `transactionCallback`; `settle` delivers the goods
 * and picks the callback to end with. The simulator has no store service and asks by an alert
 * instead. The state, blocker and timers serve one request at a time, and `endPurchase` resets
 * them before the caller is told.
 */
#include "online/mgr_store.h"

#include <nlohmann/json.hpp>

#include "core/core.h"
#include "core/sptools_system.h"
#include "online/callbacks.h"
#include "online/simulator_alert.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {

constexpr std::string_view PURCHASE_COUNT = "buytimes";
constexpr std::string_view APPLE_COLUMN = "productId";
constexpr std::string_view GOOGLE_COLUMN = "googleproductId";

constexpr Millis SIMULATED_PRICE_DELAY = 1s;
/// The store does not say which restored transaction is the last, so a pause this long stands for the end.
constexpr Millis RESTORE_PAUSE = 1s;
constexpr Millis WAIT_AFTER_RESUME = 10s;
constexpr Color BLOCKER_COLOR = BLACK.withAlpha(0.6);

}  // namespace

StoreManager::StoreManager(Core& core) : lifetime(core.lifetime.child()), core(core) {}

void StoreManager::init() {
    usditems = parseStoreProducts(core.mgr_res.readObjfromFile("dat/usditems.jsn").value_or(Json()));
    requestState = STORESTATS_IDLE;
    if (sptools::isiOS(core)) connect();
    core.engine.appEvents.connect(lifetime, [this](AppEvent event) {
        if (event == AppEvent::Resume) onSystemResume();
    });
    updatePrice();
}

StoreService* StoreManager::service() const {
    return sptools::isSimulator(core) ? nullptr : core.engine.host.phone.store;
}

void StoreManager::connect() {
    // Called at start-up on iOS and again by `begin`; the flag keeps the store from being given a
    // second listener. It stays unset while there is no service, so a later call can still
    // connect.
    if (connected || !service()) return;
    connected = true;
    service()->init(lifetime.guard([this](const StoreTransaction& event) { transactionCallback(event); }));
}

// `onDone` is not called when the table is empty or the store cannot load products.
void StoreManager::updatePrice(const Lifetime& owner, Callback onDone) {
    if (usditems.empty()) return;
    if (sptools::isSimulator(core)) {
        if (onDone) owner.after(SIMULATED_PRICE_DELAY, std::move(onDone));
        return;
    }
    if (!service() || !service()->canLoadProducts()) return;

    std::vector<std::string> identifiers;
    for (const auto& [key, product] : usditems) {
        if (std::string id = getProductIDbyKey(key); !id.empty()) identifiers.push_back(std::move(id));
    }
    // The prices are kept whatever becomes of `owner`; only `onDone` is tied to it. Listings that
    // match no row are skipped.
    const auto takePrices =
        [this, onDone = ownedBy(owner, std::move(onDone))](const std::vector<StoreListing>& listings) {
            for (const StoreListing& listing : listings) {
                if (const auto key = getKeybyProductID(listing.productIdentifier)) {
                    usditems[*key].price = listing.localizedPrice;
                }
            }
            onDone();
        };
    service()->loadProducts(identifiers, lifetime.guard(takePrices));
}

void StoreManager::purchase(const Lifetime& owner, const std::string& productKey, Callback onSucceeded,
                            Callback onFailed, Callback onCancelled) {
    // A request still waiting for the store is given up here: `begin` stops its timers, and the
    // assignments below replace its callbacks without calling them.
    begin(STORESTATS_PURCHASING);
    callbacks.onSucceeded = [succeeded = ownedBy(owner, std::move(onSucceeded))](const Keys&) {
        succeeded();
    };
    callbacks.onFailed = ownedBy(owner, std::move(onFailed));
    callbacks.onCancelled = ownedBy(owner, std::move(onCancelled));

    const std::string identifier = getProductIDbyKey(productKey);
    if (sptools::isSimulator(core)) {
        simulatePurchase(productKey);
    } else if (canMakePurchases() && !identifier.empty()) {
        beginPurchase();
        service()->purchase({identifier});
    } else {
        fail();
    }
}

void StoreManager::restore(const Lifetime& owner, std::string_view /*productKey*/, OnRestored onSucceeded,
                           Callback onFailed, Callback onCancelled) {
    begin(STORESTATS_RESTORING);
    // Has to follow `begin`, which drops the list. A list that is present, even an empty one,
    // marks a restore under way.
    restore_keys.emplace();
    callbacks.onSucceeded = ownedBy(owner, std::move(onSucceeded));
    callbacks.onFailed = ownedBy(owner, std::move(onFailed));

    if (sptools::isSimulator(core)) {
        simulateRestore(ownedBy(owner, std::move(onCancelled)));
    } else if (canMakePurchases()) {
        beginPurchase();
        // Fails the request if no product is restored in time; the first one that is delivered
        // puts the pause timer in its place.
        restoreTimer = lifetime.after(RESTORE_TIMEOUT, [this] { fail(); });
        service()->restore();
    } else {
        fail();
    }
}

void StoreManager::begin(StoreStats request) {
    // Comes first, because it sets the state back to idle.
    endPurchase();
    requestState = request;
    // Android is not connected at start-up, and must not take money with nobody listening.
    if (canMakePurchases()) connect();
}

void StoreManager::askSimulator(const std::string& subject, Callback onYes, Callback onNo) {
    const auto onAnswer = [this, onYes = std::move(onYes), onNo = std::move(onNo)](bool yes) {
        endPurchase();
        (yes ? onYes : onNo)();
    };
    core.engine.systemUi.showAlert(lifetime, simulatorAlert("purchase simulator", subject, onAnswer));
}

void StoreManager::simulatePurchase(const std::string& productKey) {
    // Copies the callbacks with the question, so the answer goes to the request that asked even if
    // the members have changed since.
    const auto buy = [this, productKey, caller = callbacks] {
        if (!deliver(productKey)) return caller.onFailed();
        core.mgr_settings.set(PAID_USER, true);
        caller.onSucceeded({});
    };
    askSimulator("purchase " + productKey, buy, callbacks.onCancelled);
}

void StoreManager::simulateRestore(Callback onCancelled) {
    const auto restoreAll = [this, onSucceeded = callbacks.onSucceeded] {
        Keys restored;
        for (const auto& [key, product] : usditems) {
            if (deliver(key)) restored.push_back(key);
        }
        core.mgr_settings.set(PAID_USER, true);
        onSucceeded(restored);
    };
    askSimulator("restore all", restoreAll, std::move(onCancelled));
}

void StoreManager::transactionCallback(const StoreTransaction& transaction) {
    requestState = STORESTATS_IDLE;
    resumeTimer.cancel();
    // The goods go into the settings before the store is told to finish, so a transaction is not
    // closed while its delivery is still to come.
    const Callback report = settle(transaction);
    // Finished before the caller hears of it: whatever that does, the store must not offer it again.
    if (service()) service()->finishTransaction(transaction);
    // An empty callback means a restore that goes on: the blocker and `restoreTimer` stay.
    if (!report) return;
    endPurchase();
    report();
}

// Gives the callback that the request ends with, or none when it goes on.
StoreManager::Callback StoreManager::settle(const StoreTransaction& transaction) {
    switch (transaction.state) {
        case TransactionState::Purchased:
            return settlePurchased(transaction.productIdentifier);
        case TransactionState::Restored:
            settleRestored(transaction.productIdentifier);
            return {};
        case TransactionState::Cancelled:
            return callbacks.onCancelled;
        case TransactionState::Failed:
            if (transaction.errorType != "unknown") break;
            showStoreError(transaction);
            return callbacks.onCancelled;
        case TransactionState::Other:
            break;
    }
    return callbacks.onFailed;
}

StoreManager::Callback StoreManager::settlePurchased(const std::string& identifier) {
    // The purchase is counted and the player marked as paying even if nothing can be delivered,
    // since the store has reported the sale. An identifier without a row, or a row without goods,
    // is logged and ends in `onFailed`.
    core.mgr_settings.incInt(PURCHASE_COUNT);
    const auto key = getKeybyProductID(identifier);
    const bool delivered = key && deliver(*key);
    core.mgr_settings.set(PAID_USER, true);
    if (delivered) return [onSucceeded = callbacks.onSucceeded] { onSucceeded({}); };
    core.log.error({"Nothing to deliver for the purchase of", identifier});
    return callbacks.onFailed;
}

void StoreManager::settleRestored(const std::string& identifier) {
    const auto key = getKeybyProductID(identifier);
    // The order matters: `deliver` runs before `restore_keys` is looked at, so a product restored
    // outside a request is still paid out, only not listed.
    if (!key || !deliver(*key) || !restore_keys) return;
    restore_keys->push_back(*key);
    // Each product starts the pause anew: with products at 0 s and 0.6 s, the restore completes at
    // 1.6 s.
    restoreTimer.cancel();
    restoreTimer = lifetime.after(RESTORE_PAUSE, [this] { completeRestore(); });
}

void StoreManager::completeRestore() {
    // Both are copied before `endPurchase`, which drops the list. `value` finds a list here, as
    // `endPurchase` cancels this timer whenever it drops one.
    const Keys restored = restore_keys.value();
    const OnRestored onSucceeded = callbacks.onSucceeded;
    core.mgr_settings.set(PAID_USER, true);
    endPurchase();
    onSucceeded(restored);
}

void StoreManager::showStoreError(const StoreTransaction& transaction) {
    const LanguageManager& lang = core.mgr_lang;
    core.engine.systemUi.showAlert(lifetime, {.title = lang.getString("msgbox.store_error_title"),
                                              .message = lang.getString("msgbox.store_error_msg") + ' ' +
                                                         transaction.errorType + transaction.errorString,
                                              .buttons = {lang.getString("msgbox.store_error_button")}});
}

void StoreManager::fail() {
    const Callback onFailed = callbacks.onFailed;  // A copy, because it may start the next request.
    endPurchase();
    onFailed();
}

// `type` names the setting that is raised: a count of 50 on a stored 120 makes 170. It adds on
// each call, so one transaction must not come through twice. An unknown key, an empty type or a
// count of zero or less changes nothing and gives false.
bool StoreManager::deliver(std::string_view productKey) {
    const auto row = usditems.find(productKey);
    if (row == usditems.end()) return false;
    const StoreProduct& product = row->second;
    if (product.type.empty() || product.count <= 0) return false;
    core.mgr_settings.set(product.type, core.mgr_settings.getInt(product.type) + product.count);
    return true;
}

void StoreManager::beginPurchase() {
    if (!blocker) blocker = core.engine.display.stage().add<TouchShield>(BLOCKER_COLOR);
    core.engine.systemUi.setActivityIndicator(true);
}

// Also runs when nothing is under way, as at the start of a request. Both timers must go, or one
// left over would fail the next request.
void StoreManager::endPurchase() {
    requestState = STORESTATS_IDLE;
    core.engine.systemUi.setActivityIndicator(false);
    blocker.remove();
    restore_keys.reset();
    restoreTimer.cancel();
    resumeTimer.cancel();
}

void StoreManager::onSystemResume() {
    updatePrice();
    if (requestState == STORESTATS_IDLE) return;
    // Each resume restarts the wait: after resumes at 0 s and 6 s the request fails at 16 s,
    // unless a transaction arrives first and cancels the timer.
    resumeTimer.cancel();
    resumeTimer = lifetime.after(WAIT_AFTER_RESUME, [this] { fail(); });
}

bool StoreManager::canMakePurchases() const {
    if (!service()) return false;
    if (sptools::isiOS(core)) return service()->canMakePurchases();
    return sptools::isAndroid(core) && service()->isActive();
}

std::string StoreManager::getStoreTarget() const {
    if (sptools::isSimulator(core)) return "test";
    return service() ? service()->target() : "none";
}

std::string_view StoreManager::getProductIDField() const {
    const std::string target = getStoreTarget();
    // The simulator's "test" borrows the Apple identifiers. A target other than these and "google"
    // has no column, so `getProductIDbyKey` gives an empty string and `purchase` fails.
    if (target == "apple" || target == "test") return APPLE_COLUMN;
    return target == "google" ? GOOGLE_COLUMN : "";
}

std::string StoreManager::getProductIDbyKey(std::string_view productKey) const {
    const auto row = usditems.find(productKey);
    const std::string_view column = getProductIDField();
    if (row == usditems.end() || column.empty()) return "";
    return column == APPLE_COLUMN ? row->second.productId : row->second.googleproductId;
}

std::optional<std::string> StoreManager::getKeybyProductID(std::string_view identifier) const {
    if (identifier.empty()) return std::nullopt;  // The advert rows have none.
    for (const auto& [key, product] : usditems) {
        if (getProductIDbyKey(key) == identifier) return key;
    }
    return std::nullopt;
}

}  // namespace velmora
