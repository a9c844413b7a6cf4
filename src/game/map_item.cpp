/*
 * Turns a building record into stored text and back, and splits or joins building ids at "_". The
 * text is six fields joined by "#" and known by position alone, so the writer and the reader must
 * keep the same order.
 */
#include "game/map_item.h"

#include <fmt/format.h>

#include "game/amount.h"
#include "game/record_fields.h"

namespace velmora {

// The range is tested before the cast, so 4 gives `MAPCELLSTATE_PRODUCING`, while -1, 6 and NaN
// all give `MAPCELLSTATE_NAN`.
CellState toCellState(double number) {
    return number >= 0 && number < CELL_STATE_COUNT ? static_cast<CellState>(toInt(number))
                                                    : MAPCELLSTATE_NAN;
}

std::string mapItem2Str(const MapItemRecord& record) {
    return fmt::format("{}#{}#{}#{}#{}#{}", record.buildId, static_cast<int>(record.state), record.begintime,
                       record.endtime, record.product, numberToText(record.ext));
}

std::optional<MapItemRecord> parseMapItem(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const RecordFields fields(text);
    return MapItemRecord{.buildId = fields[0].text(),
                         .state = toCellState(fields[1].toNumber()),
                         .begintime = toAmount(fields[2], 1),
                         .endtime = toAmount(fields[3], 1),
                         .product = fields[4].toInt(1),
                         .ext = std::max(0.0, toBoundedNumber(fields[5], 1))};
}

BuildId BuildId::parse(std::string_view buildId) {
    const RecordFields fields(buildId, "_");
    BuildId parts{.base = fields[0].text()};
    // "lorry_2" gives the base "lorry" and level 2; without a number in second place the level
    // stays empty.
    if (const auto level = fields[1].number()) parts.level = toInt(*level);
    return parts;
}

std::string BuildId::join(std::string_view base, int level) {
    return fmt::format("{}_{}", base, level);
}

bool isWildMushroom(std::string_view buildId) {
    return buildId.starts_with("wildmushroom_");
}

}  // namespace velmora
