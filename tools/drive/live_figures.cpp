/*
 * Takes a census of the running game and turns it into one line of text. `measure` gathers counts
 * from the engine, the core, the UI and the online part, and adds two numbers for the whole
 * process, one from the allocator and one from Linux's procfs. `highestOf` and `lowestOf` join two
 * measurements figure by figure, so folding them over a series gives its bounds. Nothing is kept
 * here between calls.
 */
#include "drive/live_figures.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it, though this compiler ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace velmora {

namespace {

// A double, so that the division in `text` keeps the fraction: 1,572,864 bytes print as 1.5 MB.
constexpr double MEGABYTE = 1 << 20;

std::int64_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // Under the address sanitizer freed memory waits in quarantine, so only its own count is fair.
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    // mallinfo2 has size_t fields, where the older mallinfo's int fields wrap on a large heap.
    return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

// The second number in statm is the resident set in pages; `size` is read only to get past the
// first. With pages of 4096 bytes, 2560 pages give 10,485,760 bytes, shown as 10.0 MB. When the
// file cannot be read, the result is 0.
std::int64_t residentMemory() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The sum mixes unlike things, so it says something only beside another measurement of the same
// run. A new registry or cache that lives for the whole run shows up in the figures once it is
// added here.
std::int64_t heldByLongLived(App& app) {
    const Engine& engine = app.engine;
    return engine.appEvents.size() + engine.scheduler.heldCount() + engine.web.heldCount() +
           engine.display.textures.heldCount() + static_cast<std::int64_t>(engine.missing.all().size()) +
           app.core.te.heldCount() + app.core.mgr_res.heldCount() + app.core.buttons.btnPress.size() +
           app.ui.mgr_msgbox.heldCount() + app.ui.aparticle.heldCount() +
           app.online.mgr_plugin.listenerCount();
}

}  // namespace

std::string LiveFigures::text() const {
    return fmt::format(
        "{} objects, {} tasks, {} tweens, {} timers, {} held, heap {:.1f} MB, resident {:.1f} MB", objects,
        tasks, tweens, timers, held, heapBytes / MEGABYTE, residentBytes / MEGABYTE);
}

LiveFigures measure(App& app) {
    return {.objects = static_cast<std::int64_t>(app.engine.display.objectCount()),
            .tasks = static_cast<std::int64_t>(app.core.te.liveTaskCount()),
            .tweens = static_cast<std::int64_t>(app.engine.scheduler.animationCount()),
            .timers = static_cast<std::int64_t>(app.engine.scheduler.timerCount()),
            .held = heldByLongLived(app),
            .heapBytes = heapInUse(),
            .residentBytes = residentMemory()};
}

namespace {

// Applies `choose` to each pair of figures. A field added to LiveFigures needs a line here too, or
// the joined result keeps its default of 0.
template <typename Choice>
LiveFigures eachOf(const LiveFigures& one, const LiveFigures& other, Choice choose) {
    return {.objects = choose(one.objects, other.objects),
            .tasks = choose(one.tasks, other.tasks),
            .tweens = choose(one.tweens, other.tweens),
            .timers = choose(one.timers, other.timers),
            .held = choose(one.held, other.held),
            .heapBytes = choose(one.heapBytes, other.heapBytes),
            .residentBytes = choose(one.residentBytes, other.residentBytes)};
}

}  // namespace

LiveFigures highestOf(const LiveFigures& one, const LiveFigures& other) {
    // The result can mix moments: 10 objects with 3 tasks and 8 objects with 5 tasks give 10
    // objects with 5 tasks.
    return eachOf(one, other, [](std::int64_t a, std::int64_t b) { return std::max(a, b); });
}

LiveFigures lowestOf(const LiveFigures& one, const LiveFigures& other) {
    return eachOf(one, other, [](std::int64_t a, std::int64_t b) { return std::min(a, b); });
}

}  // namespace velmora
