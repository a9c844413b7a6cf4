/*
 * Times a run on two clocks and prints what it reached. Both are the game's clock less its reading
 * at the start, and play time also leaves out the seconds skipped. Time that passes while nobody
 * plays therefore has to go through away() or restart(), or it would count as play.
 */
#include "play/timeline.h"

#include <ostream>

namespace velmora {

namespace {

constexpr double SECONDS_A_DAY = 86'400;

std::string rate(const Tally& tally) {
    // Keeps the division below from meeting a zero. There, 100.0 comes first so that the sum is
    // not cut to whole numbers: 2 of 3 gives 67%.
    if (tally.played == 0) return "none played";
    return fmt::format("{} of {} won ({:.0f}%)", tally.won, tally.played, 100.0 * tally.won / tally.played);
}

}  // namespace

Timeline::Timeline(Phone& phone, std::ostream* log)
    : phone(phone), log(log), start(driver().clock.seconds()) {}

void Timeline::away(std::chrono::seconds time) {
    driver().skip(time);
    skipped += static_cast<double>(time.count());
}

void Timeline::restart(std::chrono::seconds away) {
    // The start reading stays valid because the Phone sets the new game's clock from the old
    // one's.
    phone.restart(away);
    skipped += static_cast<double>(away.count());
}

double Timeline::playMinutes() const {
    // With 900 seconds on the clock since the start and 600 of them skipped, this gives 5 minutes.
    return (driver().clock.seconds() - start - skipped) / 60;
}

double Timeline::wallDays() const {
    return (driver().clock.seconds() - start) / SECONDS_A_DAY;
}

bool Timeline::reach(const std::string& what) {
    if (reached(what)) return false;
    steps.push_back({.what = what, .playMinutes = playMinutes(), .wallDays = wallDays()});
    note("reached: " + what);
    return true;
}

bool Timeline::reached(const std::string& what) const {
    return std::ranges::any_of(steps, [&](const Milestone& step) { return step.what == what; });
}

void Timeline::note(const std::string& text) const {
    // Flushed with each line, so that the log is up to date even if the run breaks off.
    if (log)
        *log << fmt::format("[{:8.2f} min {:6.3f} d] {}\n", playMinutes(), wallDays(), text) << std::flush;
}

void printTimeline(std::ostream& out, const Timeline& timeline) {
    out << fmt::format("{:<40} {:>12} {:>12}\n", "milestone", "play min", "wall days");
    for (const Milestone& step : timeline.milestones()) {
        out << fmt::format("{:<40} {:>12.1f} {:>12.3f}\n", step.what, step.playMinutes, step.wallDays);
    }
    for (const auto& [production, tally] : timeline.boards) {
        out << fmt::format("boards of {:<20} {}\n", production, rate(tally));
    }
    out << "duels: " << rate(timeline.duels) << '\n';
    if (timeline.signIns > 0)
        out << fmt::format("sign-ins: {}, uploads: {}\n", timeline.signIns, timeline.uploads);
}

}  // namespace velmora
