#pragma once

#include <sstream>

#include "platform/desktop/camera.h"
#include "platform/desktop/desktop_services.h"
#include "platform/engine.h"

namespace velmora {

/// How a test's engine is set up.
struct TestOptions {
    ScreenSetup screen;  ///< 384 by 576 units.
    /// The game's own baked resources, read-only, instead of an empty folder that the test fills.
    bool shippedResources = false;
    /// The real network (for a `LoopbackServer`) instead of `TestPlatform::web`.
    bool realNetwork = false;
    DeviceFacts device;
    PhoneServices phone;  ///< See `ScriptedPhone`.
};

/// A real engine on a virtual clock and in a folder of its own.
class TestPlatform {
    ScratchFolder scratch;

public:
    static constexpr Epoch START_TIME = 1'800'000'000;

    explicit TestPlatform(const TestOptions& options = {});

    std::ostringstream console;
    VirtualClock clock{START_TIME};
    ScriptedDevice device;
    ScriptedWeb web;
    DesktopServices services;
    Engine engine;
    Display& display = engine.display;
    Group& stage = display.stage();
    /// An owner for what the test schedules.
    Lifetime lifetime{engine.scheduler};

    const Directories& directories() const { return engine.host.directories; }
    /// `name` is relative to the directory, so a resource's begins with "res/".
    void writeFile(const std::string& name, std::string_view bytes,
                   Directory directory = Directory::Resource);
    /// An image of one colour, `size` content units large.
    void writeImage(const std::string& name, Size size, Pixel color = {255, 255, 255, 255});
    void writeBitmap(const std::string& name, const Bitmap& bitmap);

    void runFrames(int count);
    void wait(Millis time);
    /// Runs frames until the condition holds, giving a real network a moment in each.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 120s);

    void tap(Point point);
    void tap(const DisplayObject& object) { tap(object.contentBounds().centre()); }
    /// Begins a touch and moves it over some frames; `release` ends it.
    void drag(Point from, Point to, int frames = 10, bool release = true);

    Bitmap shoot() { return camera.shoot(); }
    /// The colour of the frame at a point in content units.
    Pixel colorAt(Point point);

private:
    Path prepare(const std::string& name, Directory directory);

    Camera camera{display};
    bool realNetwork;
    bool shippedResources;
};

std::ostream& operator<<(std::ostream& out, const Point& point);
std::ostream& operator<<(std::ostream& out, const Rect& rect);
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace velmora
