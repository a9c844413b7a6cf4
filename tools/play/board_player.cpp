/*
 * Plays a match board with the driver's drags and taps, choosing from the hints that the board
 * itself gives. A move is scored by trying it on a separate grid and weighing the tiles that it
 * clears at once. The functions that play a whole board share one loop, which waits for the turn,
 * makes a move, and closes overlays that have an OK button. `start` comes before them, to get past
 * what covers the board at first.
 */
#include "play/board_player.h"

#include <fmt/format.h>

#include "drive/game_state.h"
#include "screens/boards/goals.h"

namespace velmora {

namespace {

constexpr int WANTED_WEIGHT = 10;
constexpr Millis LONGEST_CASCADE = 60s;

/// The cells that a move clears at once.
std::vector<CellPos> clearedBy(const Board& board, Grid& grid, CellPos cell, CellPos target) {
    std::vector<CellPos> cleared;
    // A hint that targets its own cell is a bomb to tap, so its blast is counted instead of a
    // swap's groups.
    if (cell == target) {
        for (const BlastCell& reached : blastOf(board.options, grid, cell)) {
            if (grid.isFree(reached.cell)) cleared.push_back(reached.cell);
        }
        return cleared;
    }
    // The swap stays in the caller's grid on purpose: `scoreOf` then looks up the cleared cells'
    // categories where the tiles lie after the move.
    std::swap(grid.at(cell), grid.at(target));
    for (const TileGroup& group : findGroups(grid)) {
        cleared.insert(cleared.end(), group.cells.begin(), group.cells.end());
    }
    return cleared;
}

// Three cleared tiles, one of them wanted, score 10 + 1 + 1 = 12; three plain ones score 3. A
// locked hint gets -1, below every real move.
int scoreOf(const Board& board, const Hint& hint, const std::set<std::string>& wanted) {
    if (hint.isLocked) return -1;
    Grid grid = board.grid();
    int score = 0;
    for (const CellPos cell : clearedBy(board, grid, hint.cell, hint.target())) {
        score += wanted.contains(grid.at(cell).category) ? WANTED_WEIGHT : 1;
    }
    return score;
}

}  // namespace

Board& BoardPlayer::board() const {
    Board* shown = shownBoard(driver.app.engine);
    if (!shown) throw std::logic_error("no board is shown");
    return *shown;
}

bool BoardPlayer::canMove() const {
    const Board* shown = shownBoard(driver.app.engine);
    return shown && shown->state() == GAMESTATE_NORMAL && !shown->isDisabled();
}

bool BoardPlayer::waitForTurn() {
    Engine& engine = driver.app.engine;
    const auto isDue = [&] {
        // Any of three things ends the wait: an overlay, a board that has gone, or a turn. The
        // return below tells the turn from the other two.
        return !engine.scenes.isChanging() && (engine.scenes.overlay() || !shownBoard(engine) || canMove());
    };
    if (!driver.waitUntil(isDue, LONGEST_CASCADE)) throw std::logic_error("the board does not go on");
    return !engine.scenes.overlay() && canMove();
}

void BoardPlayer::play(const Hint& hint) {
    driver.drag(board().screenPosition(hint.cell), board().screenPosition(hint.target()), 100ms);
}

void BoardPlayer::playFor(const std::set<std::string>& wanted) {
    const std::vector<Hint> hints = board().getHint();
    // Of equal scores the first hint wins. A locked hint is taken only when all are locked.
    play(std::ranges::max(hints, {}, [&](const Hint& hint) { return scoreOf(board(), hint, wanted); }));
}

void BoardPlayer::playAnyFor(const std::set<std::string>& wanted, Random& chance) {
    std::vector<Hint> serving;
    std::vector<Hint> open;
    for (const Hint& hint : board().getHint()) {
        const int score = scoreOf(board(), hint, wanted);
        if (score < 0) continue;
        open.push_back(hint);
        if (score >= WANTED_WEIGHT) serving.push_back(hint);
    }
    if (open.empty()) {
        playFor(wanted);
        return;
    }
    // The draw is among the serving moves when there are any, else among all the open ones.
    play(chance.pick(serving.empty() ? open : serving));
}

void BoardPlayer::wasteMove() {
    const Board& ge = board();
    // Looking only to the right still meets each horizontal pair once. With nothing wanted, the
    // score is the number of tiles cleared, so 0 means that the swap forms no group.
    for (const CellPos cell : ge.grid().cells()) {
        const Hint idle{cell, Direction::Right};
        if (!ge.grid().isFree(cell) || !ge.grid().isFree(idle.target())) continue;
        if (isBomb(ge.options, ge.grid().at(cell).category) || scoreOf(ge, idle, {}) > 0) continue;
        play(idle);
        return;
    }
    throw std::logic_error("every swap makes a line");
}

void BoardPlayer::start() {
    do {
        // `waitForTurn` is also content when no board is shown, so this wait first gives the board
        // or its overlay time to appear.
        driver.waitUntil([this] { return canMove() || driver.app.engine.scenes.overlay(); }, LONGEST_CASCADE);
    } while (!waitForTurn() && closeOverlay());
}

bool BoardPlayer::closeOverlay() {
    if (driver.elements("btnOK").empty()) return false;
    driver.tap("btnOK");
    return true;
}

bool BoardPlayer::playForGoals() {
    playOut([this] { playFor(unmetGoals()); });
    // `playOut` ends with the board gone or with an overlay that has no OK button; an overlay that
    // is still open here counts as the failure.
    return !driver.app.engine.scenes.overlay();
}

bool BoardPlayer::playAnyForGoals(Random& chance) {
    playOut([&] { playAnyFor(unmetGoals(), chance); });
    return !driver.app.engine.scenes.overlay();
}

void BoardPlayer::lose() {
    playOut([this] { wasteMove(); });
}

void BoardPlayer::playOut(const std::function<void()>& move) {
    do {
        while (waitForTurn()) {
            // Another turn is awaited after each move, so the next choice is made on the grid that
            // the cascade left.
            move();
        }
    } while (shownBoard(driver.app.engine) && closeOverlay());
}

std::set<std::string> BoardPlayer::unmetGoals() const {
    std::set<std::string> unmet;
    int number = 0;
    for (const Goal& goal : goalsOf(board().options)) {
        // The labels are matched to the goals by position, counted from 1. For a target of 12,
        // "12/12" is met and "7/12" is not.
        const auto shown = driver.element("lblValue", ++number).describe().text;
        if (shown != fmt::format("{0}/{0}", goal.target)) unmet.insert(goal.category);
    }
    return unmet;
}

}  // namespace velmora
