/*
 * Answers questions about the game from what the driver exposes at that moment. Labels are read as
 * text and turned into amounts, the land is read from the driver's JSON state as a list of cells,
 * and building ids are split into kind and level. No answer is kept between calls, so each holds
 * only until the game moves on.
 */
#include "play/sight.h"

#include <nlohmann/json.hpp>

#include "map/obj_map.h"
#include "screens/hub/scn_map.h"

namespace velmora {

bool Sight::isEnabled(std::string_view id, std::optional<int> number) const {
    return shows(id) && driver().element(id, number).describe().enabled;
}

std::string Sight::text(std::string_view id, std::optional<int> number) const {
    if (!shows(id)) return "";
    return driver().element(id, number).describe().text.value_or("");
}

// Signs before the first digit are skipped and commas after it passed over; any other sign ends
// the number. A label without digits, or one that is not shown, gives nullopt, which differs from
// a shown 0.
std::optional<Amount> Sight::number(std::string_view id, std::optional<int> number) const {
    const std::string shown = text(id, number);
    std::optional<Amount> value;
    for (const char each : shown) {
        // std::isdigit is undefined for negative values, which a plain char can hold for bytes
        // beyond ASCII.
        if (std::isdigit(static_cast<unsigned char>(each))) {
            value = value.value_or(0) * 10 + (each - '0');
        } else if (value && each != ',') {
            break;
        }
    }
    return value;
}

std::vector<SeenCell> Sight::cells() const {
    std::vector<SeenCell> seen;
    // Kept in a local for the whole loop, because state["cells"] refers into it.
    const Json state = driver().state();
    for (const Json& cell : state["cells"]) {
        seen.push_back({.cell = {cell["col"].get<int>(), cell["row"].get<int>()},
                        .face = {cell["x"].get<double>(), cell["y"].get<double>()},
                        .terrain = cell["terrain"].get<std::string>(),
                        .buildId = cell["buildId"].is_string() ? cell["buildId"].get<std::string>() : "",
                        .state = cell["state"].is_number() ? toCellState(cell["state"].get<double>())
                                                           : MAPCELLSTATE_NAN});
    }
    return seen;
}

std::optional<SeenCell> Sight::cell(CellPos position) const {
    for (const SeenCell& seen : cells()) {
        if (seen.cell == position) return seen;
    }
    return std::nullopt;
}

std::string Sight::land() const {
    // Away from the hub the cast gives null, and the name comes out empty.
    auto* hub = dynamic_cast<MapScene*>(driver().app.engine.scenes.current());
    return hub && hub->map() ? hub->map()->mapName : "";
}

std::pair<Amount, Amount> Sight::mushrooms() const {
    const std::string shown = text("lblMushroom");
    const auto slash = shown.find('/');
    // Without a slash there is no limit to read, so the amount comes from the player's property
    // and the limit is given as 0. "1,200/2,000" gives 1200 and 2000.
    if (slash == std::string::npos) return {count("mushroom"), 0};
    const auto digits = [](std::string_view part) {
        Amount value = 0;
        for (const char each : part) {
            if (std::isdigit(static_cast<unsigned char>(each))) value = value * 10 + (each - '0');
        }
        return value;
    };
    return {digits(std::string_view(shown).substr(0, slash)),
            digits(std::string_view(shown).substr(slash + 1))};
}

std::string kindOf(std::string_view buildId) {
    // The last underscore divides the id, so one with a word in place of a level loses that word:
    // "old_boat" becomes "old".
    const auto underscore = buildId.rfind('_');
    return std::string(underscore == std::string_view::npos ? buildId : buildId.substr(0, underscore));
}

// "lorry_12" gives 1, then 1 * 10 + 2 = 12. A sign other than a digit after the last underscore
// makes the whole level 0.
int levelOf(std::string_view buildId) {
    const auto underscore = buildId.rfind('_');
    if (underscore == std::string_view::npos) return 0;
    int level = 0;
    for (const char each : buildId.substr(underscore + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(each))) return 0;
        level = level * 10 + (each - '0');
    }
    return level;
}

}  // namespace velmora
