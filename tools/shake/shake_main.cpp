// Shakes the game with random touches and jumps of the clock from several saves, or takes it round every
// screen again and again; either fails on the first fault that it finds (docs/driver.md).

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shake/monkey.h"
#include "shake/round_trips.h"
#include "shake/start_saves.h"

namespace velmora {
namespace {

using RealClock = std::chrono::steady_clock;

// The defaults stand when an option is not given. The help texts in main repeat several of them by
// hand, so a change here needs one there too.
struct Options {
    long events = 3000;
    unsigned seed = 1;
    std::vector<std::string> stages = START_STAGES;
    std::string saves = "tests/shake";
    long checkpointEvery = 500;
    double longestFrame = 5;
    int jobs = 1;
    bool visitScreens = false;
    int roundTrips = 0;
    std::string makeSaves;
};

/// The game's console, which is not read: kept, it would grow with every line and count as the game's memory.
struct Unheard : std::ostream {
    Unheard() : std::ostream(nullptr) {}
};

double secondsSince(RealClock::time_point began) {
    return std::chrono::duration<double>(RealClock::now() - began).count();
}

/// One shake from one stage, on a new data folder. False when it found a fault.
bool shakeFrom(const Options& options, const std::string& stage, unsigned seed, long events) {
    // The folder and the console stand outside the try, so they outlive the driver that uses them,
    // also when a fault unwinds it. A save that cannot be prepared throws past the catch below:
    // with one job it ends the program through main's handler, and in a child it becomes exit code
    // 1, which the parent counts as a fault.
    const ScratchFolder data;
    prepareStart(stage, options.saves, data.path());
    Unheard console;
    const RealClock::time_point began = RealClock::now();
    try {
        Driver driver(DriverOptions{.data = data.path(), .console = &console});
        const ShakeRules rules{.events = events,
                               .checkpointEvery = options.checkpointEvery,
                               .longestFrame = std::chrono::duration<double>(options.longestFrame),
                               .visitScreens = options.visitScreens};
        const ShakeFigures figures = Monkey(driver, seed, rules).run();
        fmt::print(
            "{} (seed {}): {} events, {} frames, {} ways back to the hub, in {:.0f} s; slowest frame {:.3f} "
            "s\n"
            "  at the hub first: {}\n  at the hub at most: {}\n",
            stage, seed, figures.events, figures.frames, figures.checkpoints, secondsSince(began),
            figures.slowestFrame, figures.firstAtHub.text(), figures.mostAtHub.text());
        std::string places;
        for (const auto& [place, count] : figures.eventsOn) {
            places += fmt::format(" {} {}", place, count);
        }
        fmt::print("  events on:{}\n", places);
        std::fflush(stdout);
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{} (seed {}): {}\n", stage, seed, error.what());
        return false;
    }
}

/// Runs a shake in a child of its own, and says which.
pid_t shakeAside(const Options& options, const std::string& stage, unsigned seed, long events) {
    // Text still in the buffer would be copied into the child by the fork and printed a second
    // time when the child exits.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    // The child must end here and not go on with the loop in shake, where it would start runs of
    // its own. Its exit code carries the result to awaitOne.
    if (child == 0) std::exit(shakeFrom(options, stage, seed, events) ? 0 : 1);
    return child;
}

/// Whether the first child to end found no fault.
bool awaitOne() {
    int status = 0;
    ::wait(&status);
    // A child ended by a signal, as a crash or an abort ends it, has no exit code, so WIFEXITED is
    // checked first and such an end counts as a fault.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int shake(const Options& options) {
    const RealClock::time_point began = RealClock::now();
    // Each save gets the same number of runs, each run its own seed, and `jobs` of them run at once.
    const long perStage = (options.jobs + static_cast<long>(options.stages.size()) - 1) /
                          static_cast<long>(options.stages.size());
    // perStage is the number of jobs over the number of stages, rounded up, so there are at least
    // as many runs as jobs. Four jobs and three stages give (4 + 3 - 1) / 3 = 2 runs for each
    // stage, 6 in total; one job gives 3 runs.
    const long runs = perStage * static_cast<long>(options.stages.size());
    bool sound = true;
    int running = 0;
    for (long run = 0; run < runs; ++run) {
        const std::string& stage = options.stages[run % options.stages.size()];
        // The first runs take one more event each until the remainder is used up, so the shares
        // add up to the total: 3000 events in 9 runs give 334 to the first three and 333 to the
        // other six.
        const long events = options.events / runs + (run < options.events % runs ? 1 : 0);
        const unsigned seed = options.seed + static_cast<unsigned>(run);
        if (options.jobs == 1) {
            // The call stands before sound, since && would otherwise skip the remaining runs after
            // the first fault. With one job the run is in this process, so a crash ends the whole
            // program.
            sound = shakeFrom(options, stage, seed, events) && sound;
            continue;
        }
        if (running == options.jobs) {
            sound = awaitOne() && sound;
            --running;
        }
        shakeAside(options, stage, seed, events);
        ++running;
    }
    // Up to `jobs` children may still be running when the loop ends; without this wait their
    // faults would be missing from the verdict.
    for (; running > 0; --running) {
        sound = awaitOne() && sound;
    }
    fmt::print("{} events in {} runs from {} saves in {:.0f} s: {}\n", options.events, runs,
               options.stages.size(), secondsSince(began), sound ? "no fault" : "FAULTS");
    return sound ? 0 : 1;
}

int goRound(const Options& options) {
    // prepareStart is not called, so the rounds begin from a new game, as the early stage does.
    const ScratchFolder data;
    Unheard console;
    const RealClock::time_point began = RealClock::now();
    Driver driver(DriverOptions{.data = data.path(), .console = &console});
    const RoundTrips trips =
        goRoundTrips(driver, options.roundTrips, [&began](int round, const LiveFigures& live) {
            fmt::print("round {} at {:.0f} s: {}\n", round, secondsSince(began), live.text());
            std::fflush(stdout);
        });
    const std::string growth = growthOf(trips);
    fmt::print(
        "{} rounds through {} screens in {:.0f} s\n  after the first: {}\n  the last rounds at their lowest: "
        "{}\n  at most: "
        "{}\n{}\n",
        trips.rounds, trips.screens, secondsSince(began), trips.baseline.text(), trips.last.text(),
        trips.most.text(), growth.empty() ? "everything is back where it was" : "GREW: " + growth);
    return growth.empty() ? 0 : 1;
}

int makeSaves(const Options& options) {
    for (const std::string& stage : START_STAGES) {
        // stageNamed has no entry for this stage and would throw.
        if (stage == "early") continue;
        const Path file = Path(options.makeSaves) / (stage + ".jsn");
        writeStartSave(stage, file);
        fmt::print("wrote {}\n", file.string());
    }
    return 0;
}

}  // namespace
}  // namespace velmora

// The handler covers the option setup and whichever mode runs, so an exception becomes a message
// and exit code 1.
int main(int argc, char** argv) try {
    velmora::Options options;
    CLI::App command(
        "Shakes the game with random touches, suspends and jumps of the clock, or takes it round every "
        "screen, and fails on the first crash, hang, leak, negative balance, missing resource or dead end.");
    command.add_option("--events", options.events, "How many random events, shared among the runs (3000)")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", options.seed, "Chooses the events; each run after the first adds one (1)");
    // Stages given here replace the default list. One named twice counts as two and gets twice the
    // runs.
    command.add_option("--from", options.stages, "The saves to start from: early, middle, late (all)")
        ->check(CLI::IsMember(velmora::START_STAGES));
    command.add_option("--saves", options.saves, "The folder of the middle and late saves (tests/shake)")
        ->type_name("DIR");
    command
        .add_option("--checkpoint", options.checkpointEvery, "Events between two ways back to the hub (500)")
        ->check(CLI::PositiveNumber);
    command.add_option("--longest-frame", options.longestFrame, "Seconds that a frame may take at most (5)");
    command.add_option("--jobs", options.jobs, "Runs at once, each in a process of its own (1)")
        ->check(CLI::PositiveNumber);
    command
        .add_option("--round-trips", options.roundTrips, "In place of a shake: rounds through every screen")
        ->check(CLI::PositiveNumber);
    command.add_flag("--visit-screens", options.visitScreens,
                     "Opens a screen directly now and then, to reach what touches seldom do");
    command.add_option("--make-saves", options.makeSaves, "In place of a shake: writes the start saves here")
        ->type_name("DIR");
    // The macro itself returns from main on a bad option and after --help.
    CLI11_PARSE(command, argc, argv);

    // When several modes are asked for, --make-saves wins over --round-trips, and a shake runs
    // when neither is given.
    if (!options.makeSaves.empty()) return velmora::makeSaves(options);
    if (options.roundTrips > 0) return velmora::goRound(options);
    return velmora::shake(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-shake: {}\n", error.what());
    return 1;
}
