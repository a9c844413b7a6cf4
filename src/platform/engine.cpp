/*
 * Builds the platform services on one host and scheduler, and passes frames, touches, keys and app
 * events on to them. A frame runs the scheduler first and the display's release of removed objects
 * after it.
 */
#include "platform/engine.h"

namespace velmora {

namespace {
constexpr Millis LAST_REQUESTS_TIME = 2s;
}

Engine::Engine(Host outside, ScreenSetup screen)
    : host(std::move(outside)),
      missing(host.console),
      web(scheduler, host.web),
      audio(scheduler, host.directories, missing, host.audio),
      display(scheduler, host, missing, screen),
      scenes(display),
      systemUi(display) {}

Engine::~Engine() {
    // The members are destroyed only after this body, so the services still exist here.
    clear();
}

void Engine::runFrame(Millis late) {
    scheduler.runFrame(late);
    display.releaseRemoved();
}

void Engine::touch(TouchPhase phase, Point point) {
    display.input.touch(phase, point);
}

bool Engine::key(const KeyEvent& event) {
    // onKey is asked only when the display's input has not taken the key.
    return display.input.key(event) || (onKey && onKey(event));
}

void Engine::send(AppEvent event) {
    if (event == AppEvent::Suspend || event == AppEvent::Resume) {
        const bool suspend = event == AppEvent::Suspend;
        if (suspend == suspended) return;
        // Set before the event is emitted, so that listeners already see the new state.
        suspended = suspend;
        display.input.cancelTouch();
    }
    appEvents.emit(event);
}

void Engine::quit() {
    send(AppEvent::Suspend);
    send(AppEvent::Exit);
    web.settle(LAST_REQUESTS_TIME);
}

void Engine::clear() {
    scenes.clear();
    display.clear();
}

}  // namespace velmora
