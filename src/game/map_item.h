#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace velmora {

/// What a building is doing. The numbers are stored.
enum class CellState {
    MAPCELLSTATE_NAN,
    MAPCELLSTATE_IDLE,
    MAPCELLSTATE_BUILDING,
    MAPCELLSTATE_BUILD_FINISHED,
    MAPCELLSTATE_PRODUCING,
    MAPCELLSTATE_PRODUCED,
};
using enum CellState;

inline constexpr int CELL_STATE_COUNT = static_cast<int>(MAPCELLSTATE_PRODUCED) + 1;

/// `MAPCELLSTATE_NAN` for a number that is no state's.
CellState toCellState(double number);

/// Being built, or built and not yet opened.
constexpr bool isUnderConstruction(CellState state) {
    return state == MAPCELLSTATE_BUILDING || state == MAPCELLSTATE_BUILD_FINISHED;
}

/// A building on one cell of a land, as it is stored. One without an id stands for an unreadable record.
struct MapItemRecord {
    std::string buildId;
    CellState state = MAPCELLSTATE_NAN;
    Epoch begintime = 0;
    Epoch endtime = 0;
    int product = 1;  ///< Position in the building's production list, which may be shorter.
    double ext = 1;   ///< Yield multiplier.
    int sid = -1;     ///< Position in the stored text; never written.

    bool operator==(const MapItemRecord&) const = default;
};

/// The buildings of one land, by `cellKey`.
using MapSettings = std::map<std::string, MapItemRecord, std::less<>>;

std::string mapItem2Str(const MapItemRecord& record);
/// None for the empty text. Any other text gives a record.
std::optional<MapItemRecord> parseMapItem(std::string_view text);

/// The two halves of a building id such as "lorry_2".
struct BuildId {
    std::string base;
    std::optional<int> level;

    static BuildId parse(std::string_view buildId);
    static std::string join(std::string_view base, int level);
};

bool isWildMushroom(std::string_view buildId);

}  // namespace velmora
