/*
 * Turns the text of a pipe table into a list of whole amounts, each held within `MAX_AMOUNT`.
 */
#include "game/amount.h"

#include "core/pipe_table.h"

namespace velmora {

AmountList parseAmountList(std::string_view text) {
    AmountList list;
    for (const auto& [id, amount] : tinyutils::parseTable(text)) {
        list.push_back({id.text(), toAmount(amount)});
    }
    return list;
}

}  // namespace velmora
