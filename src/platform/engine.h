#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/display/display.h"
#include "platform/host.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/scheduler.h"
#include "platform/system_ui.h"
#include "platform/web.h"

namespace velmora {

/// The small 2D engine under the game: every platform service, and the calls by which a host runs them.
class Engine {
public:
    Engine(Host host, ScreenSetup screen);
    ~Engine();

    Host host;
    Missing missing;
    Scheduler scheduler;
    Random random;  ///< The one generator of the game's rules.
    Web web;
    Audio audio;
    Display display;
    Scenes scenes;
    SystemUi systemUi;

    Signal<AppEvent> appEvents;
    /// Gives true for a key that it has dealt with.
    std::function<bool(const KeyEvent&)> onKey;

    /// Runs one frame, which took `late` longer than it should.
    void runFrame(Millis late = {});
    void touch(TouchPhase phase, Point point);
    /// False when nobody dealt with the key, so that the host may take its default action.
    bool key(const KeyEvent& event);
    /// Suspending twice, or resuming what is not suspended, sends nothing.
    void send(AppEvent event);
    bool isSuspended() const { return suspended; }

    /// Suspends, exits, and gives the requests that those started a moment to finish.
    void quit();
    /// Removes everything from the display. An owner of services that objects use calls it before those go.
    void clear();

private:
    bool suspended = false;
};

}  // namespace velmora
