#pragma once

#include <iosfwd>
#include <map>

#include "play/phone.h"

namespace velmora {

/// One step of a run, with the play time (frames run) and the wall-clock time (skips included) that it took.
struct Milestone {
    std::string what;
    double playMinutes = 0;
    double wallDays = 0;
};

/// Boards won and played, for a win rate.
struct Tally {
    int won = 0;
    int played = 0;
};

/// Keeps the two clocks of a run and the steps reached, each once.
class Timeline {
public:
    explicit Timeline(Phone& phone, std::ostream* log);

    /// Lets wall-clock time pass while nobody plays.
    void away(std::chrono::seconds time);
    /// Closes the game, lets wall-clock time pass and starts it again.
    void restart(std::chrono::seconds away);
    double playMinutes() const;
    double wallDays() const;

    /// Notes a milestone the first time it is reached; true that time.
    bool reach(const std::string& what);
    bool reached(const std::string& what) const;
    const std::vector<Milestone>& milestones() const { return steps; }
    /// A line of the log, stamped with both clocks.
    void note(const std::string& text) const;

    /// The boards of each production, by its id, and the duels.
    std::map<std::string, Tally> boards;
    Tally duels;
    /// Sign-ins with the cloud, and the copies that its server stored; none in a guest's run.
    int signIns = 0;
    int uploads = 0;

private:
    Driver& driver() const { return phone.driver(); }

    Phone& phone;
    std::ostream* log;
    double start;
    double skipped = 0;
    std::vector<Milestone> steps;
};

/// The milestones as a table, with the boards' win rates.
void printTimeline(std::ostream& out, const Timeline& timeline);

}  // namespace velmora
