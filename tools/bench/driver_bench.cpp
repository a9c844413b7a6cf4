#include "bench_play.h"
#include "drive/game_state.h"

namespace velmora {
namespace {

constexpr Millis PLAYED = 60s;
constexpr Millis MOVE_TIME = 100ms;

/// Sets `times_real` when it goes: the game time that the driver ran for each second of real time.
class Speedometer {
public:
    Speedometer(benchmark::State& state, const Driver& driver)
        : state(state), clock(driver.clock), gameStart(clock.seconds()) {}
    ~Speedometer() {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        state.counters["times_real"] = (clock.seconds() - gameStart) / wall.count();
    }
    Speedometer(const Speedometer&) = delete;
    Speedometer& operator=(const Speedometer&) = delete;

private:
    benchmark::State& state;
    const VirtualClock& clock;
    double gameStart;
    std::chrono::steady_clock::time_point wallStart = std::chrono::steady_clock::now();
};

/// A minute of the fully built home land, its producers working.
void driverOnHub(benchmark::State& state) {
    QuietDriver game;
    buildEverywhere(game.driver.app, MAPCELLSTATE_PRODUCING);
    const Speedometer speed(state, game.driver);
    for ([[maybe_unused]] auto each : state) {
        game.driver.wait(PLAYED);
    }
}
BENCHMARK(driverOnHub)->Iterations(3)->Unit(benchmark::kMillisecond);

/// A minute of the largest board, with a move as soon as the board takes one; `moves` counts them.
void driverOnBoard(benchmark::State& state) {
    LargestBoard game(state);
    if (!game.board) return;
    Driver& driver = game.driver;
    Board& board = *game.board;
    int played = 0;
    const Speedometer speed(state, driver);
    for ([[maybe_unused]] auto each : state) {
        const double end = driver.clock.seconds() + std::chrono::duration<double>(PLAYED).count();
        while (driver.clock.seconds() < end) {
            driver.wait(FRAME_TIME);
            if (board.state() != GAMESTATE_NORMAL || board.isDisabled()) continue;
            const std::vector<Hint> moves = board.getHint();
            if (moves.empty()) continue;
            const Hint& move = moves.front();
            driver.drag(board.screenPosition(move.cell), board.screenPosition(move.target()), MOVE_TIME);
            ++played;
        }
    }
    state.counters["moves"] = played;
}
BENCHMARK(driverOnBoard)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
