#pragma once

#include <deque>
#include <random>

#include "drive/driver.h"
#include "drive/live_figures.h"

namespace velmora {

/// How long a shake runs, and what counts as a fault.
struct ShakeRules {
    long events = 1000;
    /// How often the way back to the hub is tried, in events.
    long checkpointEvery = 500;
    /// A frame or a touch that takes longer than this counts as a hang.
    std::chrono::duration<double> longestFrame = std::chrono::seconds(5);
    /// Now and then opens a screen directly, with its sample, to shake what random touches seldom reach.
    bool visitScreens = false;
};

/// What a shake saw.
struct ShakeFigures {
    long events = 0;
    long frames = 0;
    long checkpoints = 0;
    double slowestFrame = 0;  ///< In seconds of real time.
    /// At the hub, at the first checkpoint and at the most.
    LiveFigures firstAtHub;
    LiveFigures mostAtHub;
    /// How many events came on each scene, or on the overlay above it.
    std::map<std::string, long> eventsOn;
};

/// Random touches, drags, double taps, long presses, suspends and jumps of the clock on a running game, with
/// checks all the way: no negative balance, nothing missing, no frame that takes seconds, always a way back
/// to the hub, and live counters that stay bounded. A fault throws, telling the recent events.
class Monkey {
public:
    Monkey(Driver& driver, unsigned seed, ShakeRules rules);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    ShakeFigures run();

private:
    void act();
    void tapSomething();
    /// Swipes a tile of a board that is shown, or else taps a cell of a map.
    void playHere();
    void tapAnywhere();
    void drag();
    void swipe(Point from, Point to, int steps);
    void doubleTap();
    void longPress();
    void suspendAndResume();
    void jumpTheClock();
    void answerAlert();
    void pause();
    void visitScreen();

    void touch(TouchPhase phase, Point point);
    void frames(int count);
    void checkBalances();
    /// Everything that the game needed, it found.
    void checkFound();
    void checkpoint();
    [[noreturn]] void fail(const std::string& what);

    Point anywhere();
    int between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(random); }
    double chance() { return std::uniform_real_distribution(0.0, 1.0)(random); }
    void note(std::string event);
    /// Runs part of the game, and fails when it takes too long.
    void timed(const std::function<void()>& part);

    Driver& driver;
    std::mt19937 random;
    ShakeRules rules;
    ShakeFigures figures;
    std::deque<std::string> recent;
    std::unique_ptr<class Watchdog> watchdog;
};

}  // namespace velmora
