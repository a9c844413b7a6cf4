/*
 * Plays the game one fixed frame at a time: waiting and dragging both go through the same private
 * step, which moves the clock before the engine runs, so game time depends on the frames run.
 * Touches go straight to the engine between frames. Elements are looked up afresh by id for each
 * tap, and a request that can't be met throws.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/game_state.h"

namespace velmora {

namespace {

ScriptedDevice deviceWith(const DeviceFacts& facts) {
    ScriptedDevice device;
    device.facts = facts;
    return device;
}

}  // namespace

// Members are built in the order the header declares them, and that order matters: the app needs
// the clock, device and services, and the camera needs the app's display.
Driver::Driver(const DriverOptions& options)
    : clock(options.now),
      device(deviceWith(options.device)),
      services(options.data, findResources()),
      app(services.host(*options.console, clock, device, options.web, options.phone), options.app),
      camera(app.engine.display) {}

// Quits while every member still exists; they are destroyed only after this body, the camera and
// app first.
Driver::~Driver() {
    app.engine.quit();
}

void Driver::runFrame() {
    clock.advance(FRAME_TIME);
    // A real server takes real time, so frames slow down to it while a request is under way.
    if (app.engine.web.isBusy()) app.engine.web.waitForNetwork(FRAME_TIME);
    app.engine.runFrame();
}

void Driver::wait(Millis time) {
    for (int frame = framesIn(time); frame > 0; --frame) {
        runFrame();
    }
}

bool Driver::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // Tests before the first frame and after each one, the last included. A limit of two frames
    // gives up to three tests, and a limit of none still gives one.
    for (int frame = framesIn(limit); !condition(); --frame) {
        if (frame == 0) return false;
        runFrame();
    }
    return true;
}

std::vector<DisplayObject*> Driver::elements(std::string_view id) {
    std::vector<DisplayObject*> found = visibleElements(app.engine.display);
    std::erase_if(found, [id](const DisplayObject* object) { return object->id != id; });
    return found;
}

DisplayObject& Driver::element(std::string_view id, std::optional<int> number) {
    const auto found = elements(id);
    const int count = static_cast<int>(found.size());
    // With no number the count itself is wanted, which is the last drawn: 3 found gives index 2.
    // With none found this is 0, which the range check rejects.
    const int wanted = number.value_or(count);
    if (wanted < 1 || wanted > count) {
        throw std::invalid_argument(count == 0
                                        ? fmt::format("no visible element has the id '{}'", id)
                                        : fmt::format("there are {} visible elements '{}'", count, id));
    }
    return *found[wanted - 1];
}

void Driver::tap(std::string_view id, std::optional<int> number) {
    tapAt(element(id, number).contentBounds().centre());
}

void Driver::tapAt(Point point) {
    app.engine.touch(TouchPhase::Began, point);
    app.engine.touch(TouchPhase::Ended, point);
}

void Driver::drag(Point from, Point to, Millis time) {
    app.engine.touch(TouchPhase::Began, from);
    // At least one frame, so that even a zero time sends a move to the end point before the
    // release. With 4 frames the moves land at 25, 50, 75 and 100 percent of the way.
    const int frames = std::max(1, framesIn(time));
    for (int frame = 1; frame <= frames; ++frame) {
        runFrame();
        app.engine.touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / frames));
    }
    app.engine.touch(TouchPhase::Ended, to);
}

void Driver::answer(std::string_view label) {
    if (!app.engine.systemUi.answer(label)) {
        throw std::invalid_argument(fmt::format("no open alert has the button '{}'", label));
    }
}

void Driver::shot(const Path& file) {
    if (!services.images.savePng(shoot(), file)) throw std::runtime_error("cannot write " + file.string());
}

nlohmann::json Driver::state() {
    return describeState(app);
}

}  // namespace velmora
