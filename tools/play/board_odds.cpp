// The chance of winning each production's boards, for the table in the economy's notes.
#include "play/board_odds.h"

#include <fmt/format.h>

#include <ostream>

#include "play/board_player.h"

namespace velmora {

namespace {

/// Plays one board to its end; true when it was won.
bool playOnce(Driver& driver, BoardPlayer& player, Random& chance, const MatchRec& board) {
    Scenes& scenes = driver.app.engine.scenes;
    scenes.go("scn_match3", {}, board);
    driver.waitUntil([&] { return scenes.currentName() == "scn_match3" && !scenes.isChanging(); });
    player.start();
    return player.playAnyForGoals(chance);
}

}  // namespace

std::vector<BoardOdds> measureBoardOdds(Driver& driver, int times, std::uint64_t seed) {
    // The guide and the tutorials stay quiet, as they would after the first boards.
    driver.app.mgr_game.set("match_tutorial", true);
    driver.app.mgr_game.set("bomb_tutorial", true);
    Random chance(seed);
    BoardPlayer player(driver);
    std::vector<BoardOdds> odds;
    for (const auto& [id, production] : driver.app.mgr_game.tables.productionData) {
        BoardOdds counted{.productionId = id};
        for (const std::string& text : production.match_game) {
            for (int time = 0; time < times; ++time) {
                std::optional<MatchRec> board = driver.app.mgr_game.getMatchRec(text);
                if (!board || board->collectmode) break;
                ++counted.played;
                if (playOnce(driver, player, chance, *board)) ++counted.won;
            }
        }
        if (counted.played > 0) odds.push_back(counted);
    }
    return odds;
}

void printBoardOdds(std::ostream& out, const std::vector<BoardOdds>& odds) {
    for (const BoardOdds& each : odds) {
        out << fmt::format("{:<20} {:>5} of {:>5} won ({:.0f}%)\n", each.productionId, each.won, each.played,
                           100.0 * each.won / each.played);
    }
}

}  // namespace velmora
