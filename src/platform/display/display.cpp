/*
 * Builds the tree of layers, paints it into a canvas whose batches are merged last, and frees
 * removed objects later than they leave the tree, so that callbacks still running on them keep
 * valid memory.
 */
#include "platform/display/display.h"

#include <utility>

namespace velmora {

Display::Display(Scheduler& scheduler, const Host& host, Missing& missing, ScreenSetup screen)
    : scheduler(scheduler),
      missing(missing),
      screen(screen),
      textures(host.directories, host.images, missing),
      fonts(host.glyphs, missing),
      input(*this),
      everything(*this),
      scenes(everything.add<Group>()),
      aboveScenes(everything.add<Group>()),
      system(everything.add<Group>()) {}

void Display::draw(Canvas& canvas) const {
    canvas.clear();
    everything.render(canvas, {.clip = screen.contentRect()});
    canvas.mergeBatches();
}

void Display::releaseRemoved() {
    // A destructor may remove more.
    while (!removed.empty()) {
        // The list is swapped out before its objects die, so what a destructor removes lands in a
        // fresh list for the next round.
        std::exchange(removed, {}).clear();
    }
}

void Display::clear() {
    aboveScenes.removeChildren();
    system.removeChildren();
    releaseRemoved();
}

int Display::objectCount() {
    int count = 0;
    everything.forEach([&count](DisplayObject&) { ++count; });
    return count;
}

}  // namespace velmora
