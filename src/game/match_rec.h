#pragma once

#include <set>

#include "core/pipe_table.h"
#include "game/cell_pos.h"

namespace velmora {

class Random;

/// One match-3 board. It travels from the screen that opens the board to the one that shows its result.
struct MatchRec {
    static constexpr int MAX_SEED = 10'000'000;

    int w = 0;
    int h = 0;
    /// The tile categories "s1", "s2" and so on; never empty. The goals are of the first two.
    std::vector<std::string> categories;
    std::string b1;           ///< The category of the row bomb,
    std::string b2;           ///< of the column bomb,
    std::string b3;           ///< and of the cross bomb.
    bool extramatch = false;  ///< Bombs are on.
    std::set<CellPos> block;  ///< The cells that hold no tile.
    std::string bg;           ///< Below "images/".
    double offx = 0;          ///< From the background's corner to the grid's.
    double offy = 0;
    double itemWidth = 0;
    double itemHeight = 0;
    double itemScale = 1;
    int rounds = 0;
    std::optional<int> req_s1;
    std::optional<int> req_s2;
    bool collectmode = false;  ///< The tiles become a new sporeling's stats.
    int seed = 1;

    // Added by a production or the spawning pool.
    int x = 0;
    int y = 0;
    int productionIdx = 1;
    std::string productionId;
    // Added by the spawning pool.
    std::vector<std::string> mushrooms;
    PipeTable properties;  ///< The stats by name, with whatever else the mushrooms bring.
    // Added by the duel.
    int arenaId = 0;
    int index = 0;
};

/// The alternatives of each tile category of a board text; none when it lacks the count or a category.
std::optional<std::vector<std::vector<std::string>>> categoryChoices(const PipeTable& board);

/// Makes a board from its text, drawing its categories and its seed. None when the text makes no board.
std::optional<MatchRec> getMatchRec(std::string_view text, Random& random);

}  // namespace velmora
