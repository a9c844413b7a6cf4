#pragma once

#include <nlohmann/json_fwd.hpp>

#include <iostream>

#include "app/app.h"
#include "platform/desktop/camera.h"
#include "platform/desktop/desktop_services.h"

namespace velmora {

/// The game that a driver runs, and the device that it runs on.
struct DriverOptions {
    static constexpr Epoch DEFAULT_NOW = 1'800'000'000;

    Path data;
    AppOptions app;
    DeviceFacts device;
    Epoch now = DEFAULT_NOW;
    std::ostream* console = &std::cerr;
    WebTransport* web = nullptr;  ///< Stands in for the real network.
    PhoneServices phone;
};

/// Plays the real game on a virtual clock, without a window or a sound card.
/// An operation that cannot be carried out throws, saying why. Going away is suspend and exit.
class Driver {
public:
    explicit Driver(const DriverOptions& options);
    ~Driver();

    VirtualClock clock;
    ScriptedDevice device;
    DesktopServices services;
    App app;

    /// Runs frames; both clocks advance.
    void wait(Millis time);
    /// Runs frames until the condition holds, and tells whether it did within the limit.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 10s);
    /// Moves the wall clock only.
    void skip(std::chrono::duration<double> time) { clock.advance(time); }

    /// The visible elements of an id, in drawing order.
    std::vector<DisplayObject*> elements(std::string_view id);
    /// The `number`th of them, from 1, or else the last drawn.
    DisplayObject& element(std::string_view id, std::optional<int> number = {});

    void tap(std::string_view id, std::optional<int> number = {});
    void tapAt(Point point);
    /// A touch that moves from one point to the other over some frames.
    void drag(Point from, Point to, Millis time = 200ms);
    void answer(std::string_view label);

    Bitmap shoot() { return camera.shoot(); }
    void shot(const Path& file);
    nlohmann::json state();

private:
    void runFrame();

    Camera camera;
};

}  // namespace velmora
