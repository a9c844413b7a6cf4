#pragma once

#include <benchmark/benchmark.h>

#include "board/ge_match3.h"
#include "drive/driver.h"

namespace velmora {

/// Far longer than any cascade, so that a board that stops answering fails rather than hangs.
inline constexpr Millis CASCADE_LIMIT = 60s;

/// The frames of a benchmark, each timed with its input, its update and its draw list, for the percentiles
/// and the most draw calls that one needed. Each frame has two times: the real time, and the processor time
/// of the thread, which leaves out the moments when a busy machine gives the processor to others.
class FrameTimes {
public:
    /// One frame, after the input that starts it.
    void run(Driver& driver, const std::function<void()>& input = {});
    /// Runs frames until the condition holds, and tells whether it did within the limit.
    bool runUntil(Driver& driver, const std::function<bool()>& condition, Millis limit);
    /// Sets the counters `p50_ms` and `p99_ms` of the real time, `cpu_p50_ms` and `cpu_p99_ms` of the
    /// processor time, `frames` and `draw_calls`.
    void report(benchmark::State& state) const;

private:
    Canvas canvas;
    std::vector<double> millis;
    std::vector<double> processorMillis;
    std::size_t drawCalls = 0;
};

/// A driver on a scratch folder whose console is kept out of the benchmark's table.
struct QuietDriver {
    QuietDriver() : driver({.data = data.path(), .console = &console}) {}

    ScratchFolder data;
    std::ostringstream console;
    Driver driver;
};

/// Builds on every cell of the home land that can hold something, and shows it; the plots get producers,
/// which all have a bar or a bubble.
void buildEverywhere(App& app, CellState producers);

/// A game on the largest board, with more moves than a benchmark uses and goals out of reach, so that it
/// never ends and the collected tiles fly as they do in play.
struct LargestBoard : QuietDriver {
    explicit LargestBoard(benchmark::State& state);

    Board* board = nullptr;  ///< Null, and the benchmark fails, when it never came to rest.
};

}  // namespace velmora
