#include "shake/round_trips.h"

#include <fmt/format.h>

#include "shake/way_home.h"

namespace velmora {

namespace {

/// Long enough for every screen to come to rest and start what it runs.
constexpr Millis STAY = 1s;
/// Wild mushrooms come and go on the hub, so the last rounds are judged by the fewest that any of them held.
constexpr int LAST_ROUNDS = 10;
/// The allocator's own bookkeeping wanders a little from round to round.
constexpr std::int64_t HEAP_SLACK = 1 << 20;

void visit(Driver& driver, const std::string& screen) {
    driver.app.screens.open(screen);
    settle(driver);
    driver.wait(STAY);
    if (const std::string stuck = goHome(driver); !stuck.empty()) {
        throw std::runtime_error(fmt::format("after opening {}: {}", screen, stuck));
    }
}

void describeGrowth(std::string& growth, std::string_view what, std::int64_t before, std::int64_t after,
                    std::int64_t slack = 0) {
    if (after > before + slack)
        growth += fmt::format("{}{} from {} to {}", growth.empty() ? "" : ", ", what, before, after);
}

}  // namespace

RoundTrips goRoundTrips(Driver& driver, int rounds,
                        const std::function<void(int, const LiveFigures&)>& afterRound) {
    RoundTrips trips{.rounds = rounds};
    const std::vector<std::string> screens = driver.app.screens.names();
    trips.screens = static_cast<int>(screens.size());
    visit(driver, "scn_map");
    for (int round = 1; round <= rounds; ++round) {
        for (const std::string& screen : screens) {
            visit(driver, screen);
        }
        const LiveFigures live = measure(driver.app);
        if (round == 1) trips.baseline = live;
        trips.last = round <= 2 || round + LAST_ROUNDS <= rounds + 1 ? live : lowestOf(trips.last, live);
        trips.most = highestOf(trips.most, live);
        if (afterRound) afterRound(round, live);
    }
    return trips;
}

std::string growthOf(const RoundTrips& trips) {
    const LiveFigures& before = trips.baseline;
    const LiveFigures& after = trips.last;
    std::string growth;
    describeGrowth(growth, "objects", before.objects, after.objects);
    describeGrowth(growth, "tasks", before.tasks, after.tasks);
    describeGrowth(growth, "tweens", before.tweens, after.tweens);
    describeGrowth(growth, "timers", before.timers, after.timers);
    describeGrowth(growth, "held", before.held, after.held);
    describeGrowth(growth, "heap bytes", before.heapBytes, after.heapBytes,
                   std::max(HEAP_SLACK, before.heapBytes / 50));
    return growth;
}

}  // namespace velmora
