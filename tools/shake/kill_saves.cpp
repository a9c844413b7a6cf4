// Kills a game that is saving, again and again, and checks that every next start finds the last save or the
// one before: a save must never be lost half written, nor an older one come back. Signed in, the game also
// syncs with its own server, and the sign-in after each start must ask nothing and bring no older game.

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
#include "drive/game_state.h"

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

/// Progress is both currencies at one number, saved as one batch, so that a half save would show.
constexpr std::string_view FIRST = "coin";
constexpr std::string_view SECOND = "gem";
/// The game also gets frames to run now and then, with the saves that they make of their own.
constexpr int SAVES_PER_FRAME = 4;
/// Signed in, the player leaves and comes back this often, which syncs with the cloud each time.
constexpr int SAVES_PER_SYNC = 16;
/// Longer than any step of the title takes, on the virtual clock.
constexpr Millis TITLE_STEP = 20s;

struct Options {
    Path data;
    int kills = 20;
    unsigned seed = 1;
    bool verbose = false;
    bool signIn = false;
};

/// A child's lines on its pipe: "loaded C G" once it has started, "saved N" after each save; signed in also
/// "signing" as it presses the button, "signed C G" on the hub, and "sync" and "synced" around each sync.
void say(int pipe, const std::string& line) {
    const std::string text = line + '\n';
    // Lines are far shorter than a pipe's atomic write, so none is ever cut by the kill.
    if (::write(pipe, text.data(), text.size()) < 0) std::_Exit(3);
}

/// Waits for a step of the title; an alert on the way is a question that no start on one device may ask.
void await(Driver& driver, std::string_view step, const std::function<bool()>& reached) {
    Engine& engine = driver.app.engine;
    const bool done = driver.waitUntil(
        [&] { return openAlert(engine) || (reached() && !engine.scenes.isChanging()); }, TITLE_STEP);
    if (const auto shown = openAlert(engine)) throw std::runtime_error("asked " + *shown);
    if (!done) throw std::runtime_error(fmt::format("never reached {}", step));
}

/// Signs in at the title by touches, as a player would, and waits for the hub.
void signIn(Driver& driver, int pipe) {
    Scenes& scenes = driver.app.engine.scenes;
    await(driver, "the title", [&] { return !driver.elements("btnStart").empty(); });
    driver.tap("btnStart");
    await(driver, "the login", [&] { return scenes.overlayName() == "pop_login"; });
    say(pipe, "signing");
    driver.tap("btnGC");
    await(driver, "the hub", [&] { return scenes.currentName() == "scn_map"; });
}

/// Tells the parent when a sync with the cloud begins or ends.
class SyncWatch {
public:
    SyncWatch(const CloudSync& sync, int pipe) : sync(sync), pipe(pipe) {}

    void look() {
        if (sync.isUploading() == syncing) return;
        syncing = !syncing;
        say(pipe, syncing ? "sync" : "synced");
    }

private:
    const CloudSync& sync;
    int pipe;
    bool syncing = false;
};

/// Runs the game in this (forked) process, saving forever, or `saves` times when given.
[[noreturn]] void playAndSave(const Path& data, int pipe, std::optional<long> saves, bool signingIn) {
    std::ostringstream console;
    try {
        DriverOptions options{.data = data, .console = &console};
        auto driver = std::make_unique<Driver>(options);
        GameManager& game = driver->app.mgr_game;
        long progress = game.get(FIRST).toNumber();
        say(pipe, fmt::format("loaded {} {}", progress, game.get(SECOND).toNumber()));
        SyncWatch watch(game.sync, pipe);
        if (signingIn) {
            // Only a game that has begun is merged with the cloud's copy; a new one gives way to it.
            if (!game.getBool("beginning_shown")) game.set("beginning_shown", true);
            signIn(*driver, pipe);
            watch.look();
            progress = game.get(FIRST).toNumber();
            say(pipe, fmt::format("signed {} {}", progress, game.get(SECOND).toNumber()));
        }
        for (long done = 0; !saves || done < *saves; ++done) {
            {
                const auto batch = game.batch();
                game.set(FIRST, static_cast<double>(++progress));
                game.set(SECOND, static_cast<double>(progress));
            }
            say(pipe, fmt::format("saved {}", progress));
            if (done % SAVES_PER_FRAME == 0) {
                driver->wait(FRAME_TIME);
                watch.look();
            }
            if (signingIn && done % SAVES_PER_SYNC == 0) {
                driver->app.engine.send(AppEvent::Suspend);
                driver->app.engine.send(AppEvent::Resume);
                watch.look();
            }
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
    bool signing = false;
    std::optional<long> signedFirst;
    std::optional<long> signedSecond;
    bool syncing = false;
    int syncs = 0;
    std::optional<long> lastSaved;
    long saves = 0;
    std::string error;
    int status = 0;
    Clock::duration toLoad{};
    Clock::duration toSignIn{};
};

/// Both currencies, as a child tells them.
void readBoth(std::istream& words, std::optional<long>& first, std::optional<long>& second) {
    long one = 0;
    long other = 0;
    words >> one >> other;
    first = one;
    second = other;
}

void readLine(Run& run, const std::string& line, Clock::time_point started) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "loaded") {
        readBoth(words, run.loadedFirst, run.loadedSecond);
        run.toLoad = Clock::now() - started;
    } else if (kind == "signing") {
        run.signing = true;
    } else if (kind == "signed") {
        readBoth(words, run.signedFirst, run.signedSecond);
        run.toSignIn = Clock::now() - started;
    } else if (kind == "sync" || kind == "synced") {
        run.syncing = kind == "sync";
        run.syncs += run.syncing ? 1 : 0;
    } else if (kind == "saved") {
        long progress = 0;
        words >> progress;
        run.lastSaved = progress;
        ++run.saves;
    } else {
        // An error goes on with the game's console, a line at a time.
        run.error += (run.error.empty() ? "" : "\n") + line;
    }
}

/// Starts a child and kills it at `killAt` after its start, or lets it end by itself when there is none.
Run runChild(const Options& options, std::optional<Clock::duration> killAt, std::optional<long> saves) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const Clock::time_point started = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(ends[0]);
        playAndSave(options.data, ends[1], saves, options.signIn);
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
    int killedAtTitle = 0;    ///< Loaded, before the sign-in was pressed.
    int killedSigningIn = 0;  ///< During the download, the merge and any upload of the sign-in.
    int killedSyncing = 0;    ///< During a sync of the play, between its download and its upload's answer.
    int killedSaving = 0;
    int syncs = 0;
    long saves = 0;
    int foundToldOf = 0;    ///< The last save that the game had finished and told of.
    int foundUnderWay = 0;  ///< The one that it was making when it was killed.
    Clock::duration slowestLoad{};
};

std::string describe(const Run& run) {
    return fmt::format("status {:#x}{}{}", run.status, run.error.empty() ? "" : ", ", run.error);
}

/// The game after the sign-in must be whole and no older than the last save told of; it cannot be newer than
/// the one under way. Also counts where the kill came.
bool checkSignIn(int kill, const Run& run, long last, long oneBefore, Tally& tally) {
    tally.syncs += run.syncs;
    if (!run.signedFirst) {
        ++(run.signing ? tally.killedSigningIn : tally.killedAtTitle);
        return true;
    }
    if (run.syncing) ++tally.killedSyncing;
    const long found = *run.signedFirst;
    if (*run.signedSecond == found && found >= oneBefore && found <= last) return true;
    fmt::print(stderr,
               "kill {}: the sign-in brought {} and {}, but the last save was {} and the one before {}\n",
               kill, found, *run.signedSecond, last, oneBefore);
    return false;
}

int shake(const Options& options) {
    std::mt19937 random(options.seed);

    // An ordinary first run, which ends by itself after one save and tells how long a start takes.
    const Run first = runChild(options, {}, 1);
    if (!first.lastSaved || first.status != 0) {
        fmt::print(stderr, "the game does not start and save: {}\n", describe(first));
        return 1;
    }
    long last = *first.lastSaved;
    long oneBefore = last;

    // From the middle of a start, where it saves too, to well into the saves; signed in, the start goes on
    // through the title to the hub.
    const auto micros = [](Clock::duration time) {
        return std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    };
    const long start = micros(first.toLoad);
    const long started = options.signIn ? micros(first.toSignIn) : start;
    std::uniform_int_distribution<long> moment(start / 2, started * 3 / 2);
    Tally tally;
    const Clock::time_point began = Clock::now();
    for (int kill = 1; kill <= options.kills; ++kill) {
        const std::chrono::microseconds killAt(moment(random));
        const Run run = runChild(options, killAt, {});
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
        if (options.signIn && !checkSignIn(kill, run, last, oneBefore, tally)) return 1;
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
            oneBefore = run.signedFirst.value_or(found);
            last = oneBefore + 1;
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
    if (options.signIn) {
        fmt::print("signed in: {} kills at the title, {} during a sign-in and {} during one of {} syncs\n",
                   tally.killedAtTitle, tally.killedSigningIn, tally.killedSyncing, tally.syncs);
    }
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
    command.add_flag(
        "--sign-in", options.signIn,
        "Signs in at the title by touches before playing, and syncs with the cloud while saving");
    CLI11_PARSE(command, argc, argv);

    const velmora::ScratchFolder scratch;
    options.data = data.empty() ? scratch.path() : velmora::Path(data);
    return velmora::shake(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-killsave: {}\n", error.what());
    return 1;
}
