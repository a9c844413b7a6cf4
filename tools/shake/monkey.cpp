/*
 * Drives a running game with random input and throws on the first fault it finds. Each turn of the
 * loop picks one event by weight, notes it, sends it through timed(), runs a few frames and then
 * checks balances and missing things; at intervals a checkpoint goes back to the hub and compares
 * live counters with those of the first checkpoint. A second thread covers the one case that a
 * throw cannot, a call into the game that never returns. Both threads share the time of the last
 * beat and the text of the last event, so an event must be noted before it is sent.
 */
#include "shake/monkey.h"

#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <thread>

#include "board/ge_match3.h"
#include "drive/game_state.h"
#include "shake/way_home.h"

namespace velmora {

using RealClock = std::chrono::steady_clock;

/// Ends the run when the game stops finishing frames altogether, where no check of a frame's time can come.
class Watchdog {
public:
    // The cast turns fractional seconds into whole ticks of the clock, the unit in which watch()
    // compares.
    explicit Watchdog(std::chrono::duration<double> patience)
        : thread([this, patience] { watch(std::chrono::duration_cast<RealClock::duration>(patience)); }) {}
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    // The inner block frees the mutex before join(), because watch() has to take it again to see
    // done and leave; joining with the lock held would wait forever.
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        woken.notify_one();
        thread.join();
    }

    // Atomic rather than locked, as it is called after each frame and touch while watch() reads it
    // from the other thread.
    void beat() { lastBeat.store(RealClock::now().time_since_epoch().count()); }
    void event(const std::string& text) {
        const std::lock_guard lock(mutex);
        lastEvent = text;
    }

private:
    void watch(RealClock::duration patience) {
        // Without this first beat, lastBeat would still be 0 and the time stuck would be counted
        // from the clock's epoch.
        beat();
        std::unique_lock lock(mutex);
        // Wakes once a second to look at the last beat, and leaves at once when done is set. The
        // wait gives the mutex up while it sleeps, so event() is held back only during the short
        // check, and lastEvent is read under the lock.
        while (!woken.wait_for(lock, std::chrono::seconds(1), [this] { return done; })) {
            const RealClock::duration stuck =
                RealClock::now() - RealClock::time_point(RealClock::duration(lastBeat));
            if (stuck > patience) {
                fmt::print(stderr, "shake: stuck for {:.0f} s in the game, after {}\n",
                           std::chrono::duration<double>(stuck).count(), lastEvent);
                // The game's thread is inside a call that does not return, so an exception thrown
                // here could not reach run(); ending the process is what is left.
                std::abort();
            }
        }
    }

    std::atomic<RealClock::rep> lastBeat{0};
    std::mutex mutex;
    std::condition_variable woken;
    std::string lastEvent;
    bool done = false;
    // Must stay the last member: members are built in the order of declaration, and the thread
    // uses the mutex, the condition and the flags as soon as it starts.
    std::thread thread;
};

namespace {

/// The events told when a fault is found.
constexpr std::size_t TOLD_EVENTS = 30;
/// What the player holds besides the bag, none of which may ever go below zero.
const std::vector<std::string> BALANCES{"coin", "gem", "mushroom", "rare_mushroom", "water_level"};
/// Live counters at the hub may grow with what the player builds, but not beyond this many times the first.
constexpr std::int64_t HUB_GROWTH = 3;
// Added on top of the growth factor, so that a counter which was 0 at first does not fail on its
// first few.
constexpr std::int64_t OBJECTS_SLACK = 300;
constexpr std::int64_t COUNTER_SLACK = 40;
/// The share of events that open a screen directly, when they may.
constexpr double VISITS = 0.01;
/// The watchdog gives a frame this many times the longest that it may take before it ends the run.
constexpr int WATCHDOG_PATIENCE = 6;

constexpr int LONGEST_DAYS_AWAY = 5;
constexpr int SECONDS_A_DAY = 24 * 60 * 60;

std::string describe(Point point) {
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

// With 10 tweens at first and a slack of 40, up to 10 * 3 + 40 = 70 pass and 71 fails.
bool exceeds(std::int64_t value, std::int64_t first, std::int64_t slack) {
    return value > first * HUB_GROWTH + slack;
}

}  // namespace

Monkey::Monkey(Driver& driver, unsigned seed, ShakeRules rules)
    : driver(driver),
      random(seed),
      rules(rules),
      watchdog(std::make_unique<Watchdog>(rules.longestFrame * WATCHDOG_PATIENCE)) {}

// Defined here, where Watchdog is complete; the header only declares it, and unique_ptr needs the
// whole type to delete it.
Monkey::~Monkey() = default;

ShakeFigures Monkey::run() {
    for (figures.events = 0; figures.events < rules.events;) {
        const Scenes& scenes = driver.app.engine.scenes;
        // Counted before the event is sent, so it goes to the screen the event started on, even if
        // it leads elsewhere.
        ++figures.eventsOn[scenes.overlayName().empty() ? scenes.currentName() : scenes.overlayName()];
        act();
        ++figures.events;
        // With 0 frames the next event arrives before the game has drawn anything in answer to
        // this one.
        frames(between(0, 4));
        checkBalances();
        checkFound();
        // The last event always gets a checkpoint, and only one when it is also a multiple: 1000
        // events at every 500 give two. checkpointEvery must not be zero, as it divides.
        if (figures.events % rules.checkpointEvery == 0 || figures.events == rules.events) checkpoint();
    }
    return figures;
}

void Monkey::act() {
    // The other half of the time the event goes on as usual, so that input also reaches the game
    // while an alert is up.
    if (driver.app.engine.systemUi.alert() && chance() < 0.5) return answerAlert();
    // The chance is drawn only when visits are allowed, so the same seed gives a different run
    // with the rule on and off.
    if (rules.visitScreens && chance() < VISITS) return visitScreen();
    // How often each kind of event comes, in hundredths.
    static constexpr std::array<std::pair<int, void (Monkey::*)()>, 9> KINDS{{
        {28, &Monkey::tapSomething},
        {12, &Monkey::playHere},
        {16, &Monkey::tapAnywhere},
        {12, &Monkey::drag},
        {10, &Monkey::doubleTap},
        {4, &Monkey::longPress},
        {4, &Monkey::suspendAndResume},
        {7, &Monkey::jumpTheClock},
        {7, &Monkey::pause},
    }};
    // Each weight is taken off until nothing is left: 35 becomes 7 after the first kind and -5
    // after the second, so 29 to 40 play here. The weights must add up to 100, or some picks would
    // do nothing.
    int pick = between(1, 100);
    for (const auto& [weight, kind] : KINDS) {
        if ((pick -= weight) <= 0) return (this->*kind)();
    }
}

void Monkey::visitScreen() {
    const std::vector<std::string> screens = driver.app.screens.names();
    const std::string& screen = screens[between(0, static_cast<int>(screens.size()) - 1)];
    note("open " + screen);
    timed([this, &screen] { driver.app.screens.open(screen); });
}

void Monkey::pause() {
    note("wait");
    frames(between(5, 60));
}

void Monkey::tapSomething() {
    std::vector<DisplayObject*> shown = visibleElements(driver.app.engine.display);
    // Mostly what a player sees as something to press.
    if (chance() < 0.7) {
        std::erase_if(shown, [](const DisplayObject* object) { return object->describe().type != "button"; });
    }
    if (shown.empty()) return tapAnywhere();
    const DisplayObject& element = *shown[between(0, static_cast<int>(shown.size()) - 1)];
    // Worked out before the finger goes down, so both touches hit the same point and the element
    // is not read again once the game has reacted and may have removed it.
    const Point centre = element.contentBounds().centre();
    note("tap " + element.id + " at " + describe(centre));
    touch(TouchPhase::Began, centre);
    touch(TouchPhase::Ended, centre);
}

void Monkey::playHere() {
    Engine& engine = driver.app.engine;
    if (const Board* board = shownBoard(engine)) {
        const std::vector<CellPos> open = board->grid().cells();
        if (open.empty()) return tapAnywhere();
        const CellPos cell = open[between(0, static_cast<int>(open.size()) - 1)];
        // between(0, 1) * 2 - 1 gives -1 or 1, so the swipe goes one cell along one axis. The
        // target is not checked against the grid: from 0,3 it may be -1,3, which tries a swipe off
        // the edge.
        const CellPos next = chance() < 0.5 ? CellPos{cell.x + between(0, 1) * 2 - 1, cell.y}
                                            : CellPos{cell.x, cell.y + between(0, 1) * 2 - 1};
        const Point from = board->screenPosition(cell);
        const Point to = board->screenPosition(next);
        note(fmt::format("swipe tile {},{} to {},{}", cell.x, cell.y, next.x, next.y));
        return swipe(from, to, between(2, 8));
    }
    const std::vector<DrawnCell> cells = shownCells(engine.display);
    if (cells.empty()) return tapAnywhere();
    // Mostly where something stands.
    std::vector<const DrawnCell*> built;
    for (const DrawnCell& cell : cells) {
        if (cell.mapRec) built.push_back(&cell);
    }
    // One time in five the pick is from all cells, built ones included; it is also the way out
    // when nothing is built.
    const DrawnCell& cell = !built.empty() && chance() < 0.8
                                ? *built[between(0, static_cast<int>(built.size()) - 1)]
                                : cells[between(0, static_cast<int>(cells.size()) - 1)];
    note(fmt::format("tap cell {},{} at {}", cell.cell.x, cell.cell.y, describe(cell.faceCentre)));
    touch(TouchPhase::Began, cell.faceCentre);
    touch(TouchPhase::Ended, cell.faceCentre);
}

void Monkey::tapAnywhere() {
    const Point point = anywhere();
    note("tap at " + describe(point));
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void Monkey::drag() {
    const Point from = anywhere();
    const Point to = anywhere();
    const int steps = between(1, 12);
    note(fmt::format("drag from {} to {} in {} frames", describe(from), describe(to), steps));
    swipe(from, to, steps);
}

void Monkey::swipe(Point from, Point to, int steps) {
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= steps; ++step) {
        frames(1);
        // The 1.0 keeps the division from being a whole-number one, which would give 0 until the
        // last step. Four steps go to 0.25, 0.5, 0.75 and 1, so the finger is at the target before
        // it lifts.
        touch(TouchPhase::Moved, from + (to - from) * (1.0 * step / steps));
    }
    touch(TouchPhase::Ended, to);
}

void Monkey::doubleTap() {
    const Point point = anywhere();
    note("double tap at " + describe(point));
    for (int tap = 0; tap < 2; ++tap) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
        if (tap == 0) frames(between(1, 8));
    }
}

void Monkey::longPress() {
    const Point point = anywhere();
    const int held = between(30, 90);
    note(fmt::format("long press at {} for {} frames", describe(point), held));
    touch(TouchPhase::Began, point);
    frames(held);
    touch(TouchPhase::Ended, point);
}

void Monkey::suspendAndResume() {
    const int away = chance() < 0.5 ? 0 : between(1, SECONDS_A_DAY);
    // Sometimes a finger is still down when the game goes, and lifts after it is back.
    const std::optional<Point> held = chance() < 0.3 ? std::optional(anywhere()) : std::nullopt;
    note(fmt::format("suspend for {} s{}", away, held ? " while touching " + describe(*held) : ""));
    if (held) touch(TouchPhase::Began, *held);
    timed([this] { driver.app.engine.send(AppEvent::Suspend); });
    // The clock moves between the two events, so the game finds the time gone only when it
    // resumes; half the time it is away for 0 s.
    driver.skip(std::chrono::seconds(away));
    timed([this] { driver.app.engine.send(AppEvent::Resume); });
    if (held) {
        frames(between(0, 3));
        touch(TouchPhase::Ended, *held);
    }
}

void Monkey::jumpTheClock() {
    // From seconds to days, as often set back as moved on by a lot.
    const double days =
        std::pow(10.0, std::uniform_real_distribution(-4.5, std::log10(LONGEST_DAYS_AWAY))(random));
    const double seconds = std::round(days * SECONDS_A_DAY) * (chance() < 0.25 ? -1 : 1);
    note(fmt::format("skip {} s", seconds));
    driver.skip(std::chrono::duration<double>(seconds));
}

void Monkey::answerAlert() {
    const Alert& alert = *driver.app.engine.systemUi.alert();
    if (alert.buttons.empty()) return;
    const std::string& button = alert.buttons[between(0, static_cast<int>(alert.buttons.size()) - 1)];
    note("answer " + button);
    timed([this, &button] { driver.answer(button); });
}

void Monkey::touch(TouchPhase phase, Point point) {
    timed([this, phase, point] { driver.app.engine.touch(phase, point); });
}

void Monkey::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Timed one by one, so a long wait is judged by its slowest frame and not by its sum.
        timed([this] { driver.wait(FRAME_TIME); });
        ++figures.frames;
    }
}

void Monkey::timed(const std::function<void()>& part) {
    const auto began = RealClock::now();
    part();
    const double took = std::chrono::duration<double>(RealClock::now() - began).count();
    // Beats even when the part was slow, as it did come back; the check below then reports it with
    // the recent events. With a limit of 5 s, the watchdog steps in only after 30 s.
    watchdog->beat();
    figures.slowestFrame = std::max(figures.slowestFrame, took);
    if (took > rules.longestFrame.count()) fail(fmt::format("one frame or touch took {:.1f} s", took));
}

void Monkey::checkBalances() {
    for (const std::string& name : BALANCES) {
        const double held = driver.app.mgr_game.get(name).toNumber();
        if (held < 0) fail(fmt::format("{} is {}", name, held));
    }
    for (const ItemRecord& slot : driver.app.mgr_game.bag.getItemsFromBag()) {
        if (slot.amount < 0) fail(fmt::format("the bag holds {} of {}", slot.amount, slot.itemId));
    }
}

void Monkey::checkFound() {
    std::string missing = missingLines(driver.app.engine);
    if (missing.empty()) return;
    // Needs the early return above, since pop_back() on an empty string is undefined.
    missing.pop_back();
    fail(missing);
}

void Monkey::checkpoint() {
    note("checkpoint: the way back to the hub");
    watchdog->beat();
    // This does not go through timed(), so the callback has to keep the watchdog quiet; the whole
    // way may take longer than its patience as long as beats keep coming.
    const std::string stuck = goHome(driver, [this] { watchdog->beat(); });
    if (!stuck.empty()) fail(stuck);
    const LiveFigures live = measure(driver.app);
    // The first checkpoint sets the measure for the later ones and so passes against itself.
    if (figures.checkpoints++ == 0) figures.firstAtHub = live;
    figures.mostAtHub = highestOf(figures.mostAtHub, live);
    const LiveFigures& first = figures.firstAtHub;
    if (exceeds(live.objects, first.objects, OBJECTS_SLACK) ||
        exceeds(live.tasks, first.tasks, COUNTER_SLACK) ||
        exceeds(live.tweens, first.tweens, COUNTER_SLACK) ||
        exceeds(live.timers, first.timers, COUNTER_SLACK)) {
        fail(fmt::format("the hub holds {}; at first it held {}", live.text(), first.text()));
    }
}

void Monkey::fail(const std::string& what) {
    std::string told = fmt::format("at event {}: {}; the last events were:", figures.events, what);
    for (const std::string& event : recent) {
        told += "\n  " + event;
    }
    throw std::runtime_error(told);
}

Point Monkey::anywhere() {
    const Display& display = driver.app.engine.display;
    // A little beyond the content too, where a letterboxed screen still takes touches.
    return {std::uniform_real_distribution(-10.0, display.contentWidth() + 10)(random),
            std::uniform_real_distribution(-10.0, display.contentHeight() + 10)(random)};
}

void Monkey::note(std::string event) {
    const Engine& engine = driver.app.engine;
    event = fmt::format("{} {}/{}: {}", figures.events + 1, engine.scenes.currentName(),
                        engine.scenes.overlayName(), event);
    // Has to come before the next line, which moves the text away.
    watchdog->event(event);
    recent.push_back(std::move(event));
    if (recent.size() > TOLD_EVENTS) recent.pop_front();
}

}  // namespace velmora
