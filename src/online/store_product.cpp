/*
 * Copies the object rows of a JSON table into a map under their own keys, and gives an empty map
 * when the table itself is not an object.
 */
#include "online/store_product.h"

#include <nlohmann/json.hpp>

namespace velmora {

StoreProducts parseStoreProducts(const Json& table) {
    StoreProducts products;
    if (!table.is_object()) return products;
    for (const auto& [key, row] : table.items()) {
        // A malformed row costs only itself; the rows after it are still read.
        if (!row.is_object()) continue;
        products[key] = {.type = json::text(row, "type"),
                         .count = json::value(row, "count").toInt64(),
                         .productId = json::text(row, "productId"),
                         .googleproductId = json::text(row, "googleproductId"),
                         .price = json::text(row, "price"),
                         .price_type = json::text(row, "price_type"),
                         .order = json::number(row, "order"),
                         .icon = json::text(row, "icon")};
    }
    return products;
}

}  // namespace velmora
