#pragma once

#include <map>

#include "core/json.h"

namespace velmora {

/// One row of the shop: a pack that is bought, or a gift for watching an advert.
struct StoreProduct {
    std::string type;  ///< The setting that receives `count`; for an advert row, "gem" or an item id.
    std::int64_t count = 0;
    std::string productId;        ///< In the Apple store, and in the simulator.
    std::string googleproductId;  ///< In the Google store.
    std::string price;            ///< As shown. The store's own wording replaces it once that is known.
    std::string price_type;
    double order = 0;  ///< The place in the shop, ascending.
    std::string icon;  ///< A frame of the item sheet.

    /// Paid for by watching an advert.
    bool isFree() const { return price_type == "free"; }
};

/// The shop's rows by product key.
using StoreProducts = std::map<std::string, StoreProduct, std::less<>>;

/// Takes any JSON; what is not a row is left out.
StoreProducts parseStoreProducts(const Json& table);

}  // namespace velmora
