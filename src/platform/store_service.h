#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

enum class TransactionState { Purchased, Restored, Cancelled, Failed, Other };

/// What the store reports about one product.
struct StoreTransaction {
    TransactionState state = TransactionState::Other;
    std::string productIdentifier;
    std::string errorType;  ///< Of a failure, as is the next.
    std::string errorString;
};

/// A product as the store offers it to this player.
struct StoreListing {
    std::string productIdentifier;
    std::string localizedPrice;
};

/// A phone's in-app store. It reports a transaction at every start until that has been finished.
class StoreService {
public:
    using Listener = std::function<void(const StoreTransaction&)>;
    using OnLoaded = std::function<void(const std::vector<StoreListing>&)>;

    virtual ~StoreService() = default;

    virtual void init(Listener listener) = 0;
    /// The store's name, such as "apple" or "google".
    virtual std::string target() const = 0;
    virtual bool isActive() const = 0;
    virtual bool canMakePurchases() const = 0;
    virtual bool canLoadProducts() const = 0;

    virtual void loadProducts(const std::vector<std::string>& identifiers, OnLoaded onLoaded) = 0;
    virtual void purchase(const std::vector<std::string>& identifiers) = 0;
    virtual void restore() = 0;
    virtual void finishTransaction(const StoreTransaction& transaction) = 0;
};

}  // namespace velmora
