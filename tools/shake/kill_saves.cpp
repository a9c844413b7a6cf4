// Kills a game that is saving, again and again, and checks that every next start finds the last save or the
// one before: a save must never be lost half written, nor an older one come back.

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <sstream>

#include "drive/driver.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// Progress is both currencies at one number, saved as one batch, so that a half save would show.
constexpr std::string_view FIRST = "coin";
constexpr std::string_view SECOND = "gem";
/// The game also gets frames to run now and then, with the saves that they make of their own.
constexpr int SAVES_PER_FRAME = 4;

struct Options {
    Path data;
    int kills = 20;
    unsigned seed = 1;
    bool verbose = false;
};

/// A child's lines on its pipe: "loaded C G" once it has started, "saved N" after each save.
void say(int pipe, const std::string& line) {
    const std::string text = line + '\n';
    // Lines are far shorter than a pipe's atomic write, so none is ever cut by the kill.
    if (::write(pipe, text.data(), text.size()) < 0) std::_Exit(3);
}

/// Runs the game in this (forked) process, saving forever, or `saves` times when given.
[[noreturn]] void playAndSave(const Path& data, int pipe, std::optional<long> saves) {
    std::ostringstream console;
    try {
        DriverOptions options{.data = data, .console = &console};
        auto driver = std::make_unique<Driver>(options);
        GameManager& game = driver->app.mgr_game;
        long progress = game.get(FIRST).toNumber();
        say(pipe, fmt::format("loaded {} {}", progress, game.get(SECOND).toNumber()));
        for (long done = 0; !saves || done < *saves; ++done) {
            {
                const auto batch = game.batch();
                game.set(FIRST, static_cast<double>(++progress));
                game.set(SECOND, static_cast<double>(progress));
            }
            say(pipe, fmt::format("saved {}", progress));
            if (done % SAVES_PER_FRAME == 0) driver->wait(FRAME_TIME);
        }
        driver.reset();
        std::exit(0);
    } catch (const std::exception& error) {
        say(pipe, fmt::format("error {} {}", error.what(), console.str()));
        std::_Exit(2);
    }
}

/// What one child said before it ended.
struct Run {
    std::optional<long> loadedFirst;
    std::optional<long> loadedSecond;
    std::optional<long> lastSaved;
    long saves = 0;
    std::string error;
    int status = 0;
    Clock::duration toLoad{};
};

void readLine(Run& run, const std::string& line, Clock::time_point started) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "loaded") {
        long first = 0;
        long second = 0;
        words >> first >> second;
        run.loadedFirst = first;
        run.loadedSecond = second;
        run.toLoad = Clock::now() - started;
    } else if (kind == "saved") {
        long progress = 0;
        words >> progress;
        run.lastSaved = progress;
        ++run.saves;
    } else {
        run.error = line;
    }
}

/// Starts a child and kills it at `killAt` after its start, or lets it end by itself when there is none.
Run runChild(const Path& data, std::optional<Clock::duration> killAt, std::optional<long> saves) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const Clock::time_point started = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(ends[0]);
        playAndSave(data, ends[1], saves);
    }
    ::close(ends[1]);

    Run run;
    std::string pending;
    bool killed = !killAt;
    while (true) {
        int timeout = -1;
        if (!killed) {
            const auto left = started + *killAt - Clock::now();
            timeout = static_cast<int>(
                std::max<long>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        pollfd wanted{.fd = ends[0], .events = POLLIN, .revents = 0};
        const int ready = ::poll(&wanted, 1, timeout);
        if (ready == 0 && !killed) {
            ::kill(child, SIGKILL);
            killed = true;
            continue;
        }
        std::array<char, 4096> block;
        const ssize_t count = ::read(ends[0], block.data(), block.size());
        if (count <= 0) break;
        pending.append(block.data(), count);
        for (auto end = pending.find('\n'); end != pending.npos; end = pending.find('\n')) {
            readLine(run, pending.substr(0, end), started);
            pending.erase(0, end + 1);
        }
    }
    ::close(ends[0]);
    ::waitpid(child, &run.status, 0);
    return run;
}

/// Figures of the whole run.
struct Tally {
    int killedStarting = 0;
    int killedSaving = 0;
    long saves = 0;
    int foundToldOf = 0;    ///< The last save that the game had finished and told of.
    int foundUnderWay = 0;  ///< The one that it was making when it was killed.
    Clock::duration slowestLoad{};
};

std::string describe(const Run& run) {
    return fmt::format("status {:#x}{}{}", run.status, run.error.empty() ? "" : ", ", run.error);
}

int shake(const Options& options) {
    std::mt19937 random(options.seed);

    // An ordinary first run, which ends by itself after one save and tells how long a start takes.
    const Run first = runChild(options.data, {}, 1);
    if (!first.lastSaved || first.status != 0) {
        fmt::print(stderr, "the game does not start and save: {}\n", describe(first));
        return 1;
    }
    long last = *first.lastSaved;
    long oneBefore = last;

    // From the middle of a start, where it saves too, to well into the saves.
    const long start = std::chrono::duration_cast<std::chrono::microseconds>(first.toLoad).count();
    std::uniform_int_distribution<long> moment(start / 2, start * 3 / 2);
    Tally tally;
    const Clock::time_point began = Clock::now();
    for (int kill = 1; kill <= options.kills; ++kill) {
        const std::chrono::microseconds killAt(moment(random));
        const Run run = runChild(options.data, killAt, {});
        if (!WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL) {
            fmt::print(stderr, "kill {}: the game ended by itself: {}\n", kill, describe(run));
            return 1;
        }
        if (!run.loadedFirst) {
            ++tally.killedStarting;
            continue;
        }
        tally.slowestLoad = std::max(tally.slowestLoad, run.toLoad);
        const long found = *run.loadedFirst;
        if (*run.loadedSecond != found || (found != last && found != oneBefore)) {
            fmt::print(stderr, "kill {}: found {} and {}, but the last save was {} and the one before {}\n",
                       kill, found, *run.loadedSecond, last, oneBefore);
            return 1;
        }
        ++(found == last ? tally.foundUnderWay : tally.foundToldOf);
        if (options.verbose) {
            fmt::print("kill {} at {} us: found {}, then {} saves\n", kill, killAt.count(), found, run.saves);
        }
        // The save after the last that the child told of may have been written or not.
        if (run.lastSaved) {
            ++tally.killedSaving;
            tally.saves += run.saves;
            oneBefore = *run.lastSaved;
            last = *run.lastSaved + 1;
        } else {
            oneBefore = found;
            last = found + 1;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(options.data / "documents")) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) {
            fmt::print(stderr, "a start found a damaged save: {}\n", entry.path().string());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    fmt::print(
        "{} kills in {:.1f} s (seed {}): {} while starting, {} while saving, {} saves in all; the next start "
        "found the "
        "last save told of {} times and the one under way {} times; slowest start {} ms\n",
        options.kills, seconds, options.seed, tally.killedStarting, tally.killedSaving, tally.saves,
        tally.foundToldOf, tally.foundUnderWay,
        std::chrono::duration_cast<std::chrono::milliseconds>(tally.slowestLoad).count());
    return 0;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    velmora::Options options;
    std::string data;
    CLI::App command("Kills the game again and again while it saves, and checks what each next start finds.");
    command.add_option("--data", data, "The game's data folder; a new one that goes afterwards by default")
        ->type_name("DIR");
    command.add_option("--kills", options.kills, "How many times to kill it (20)")
        ->check(CLI::PositiveNumber);
    command.add_option("--seed", options.seed, "Chooses the moments of the kills (1)");
    command.add_flag("--verbose", options.verbose, "Tells of every kill");
    CLI11_PARSE(command, argc, argv);

    const velmora::ScratchFolder scratch;
    options.data = data.empty() ? scratch.path() : velmora::Path(data);
    return velmora::shake(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-killsave: {}\n", error.what());
    return 1;
}
