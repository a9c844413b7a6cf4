/*
 * Converts item records to and from text: the id, amount, durability, quality and ext, joined with
 * "#". Reading forces quality and ext into their ranges, so the -1 defaults come back as 1 and 0.
 */
#include "game/item_record.h"

#include <fmt/format.h>

#include "core/cst.h"
#include "game/record_fields.h"

namespace velmora {

namespace {
// The upper limit follows the number of quality colours.
constexpr int BEST_QUALITY = cst::ITEM_QUALITY_COLOR.size();
constexpr double LARGEST_EXT = 99;
}  // namespace

std::string item2Str(const ItemRecord& record) {
    return fmt::format("{}#{}#{}#{}#{}", record.itemId, record.amount, numberToText(record.durability),
                       record.quality, numberToText(record.ext));
}

std::optional<ItemRecord> parseItem(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const RecordFields fields(text);
    return ItemRecord{.itemId = fields[0].text(),
                      .amount = toAmount(fields[1]),
                      .durability = toBoundedNumber(fields[2], 1),
                      .quality = std::clamp(fields[3].toInt(), 1, BEST_QUALITY),
                      .ext = std::clamp(fields[4].toNumber(), 0.0, LARGEST_EXT)};
}

ItemList parseItemList(std::string_view text) {
    ItemList items;
    // Empty parts yield no record, so "a||b" gives two items and a position in the text is not a
    // slot number.
    for (const std::string& part : sptools::splitString(text, "|")) {
        if (auto item = parseItem(part)) items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace velmora
