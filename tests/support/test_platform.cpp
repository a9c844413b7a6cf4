/*
 * Drives a real engine on a virtual clock, so most of a test's waiting costs no real time. The
 * timed helpers all come down to `runFrames`, which moves the clock and then the engine, while
 * touches go straight to the engine. Files are written through `prepare`, which makes the folders
 * and guards the shipped resources.
 */
#include "support/test_platform.h"

#include <fmt/format.h>

namespace velmora {

namespace {
// How long `waitUntil` lets the real network work before each frame; the virtual clock does not
// move by it.
constexpr Millis NETWORK_MOMENT = 1ms;
}

// The scratch folder, console, clock, device and web are declared ahead of `services` and `engine`
// in the class, so they exist when they are handed over here. Keep that order.
TestPlatform::TestPlatform(const TestOptions& options)
    : services(scratch.path() / "data",
               options.shippedResources ? findResources() : scratch.path() / "resource"),
      engine(services.host(console, clock, device, options.realNetwork ? nullptr : &web, options.phone),
             options.screen),
      realNetwork(options.realNetwork),
      shippedResources(options.shippedResources) {
    device.facts = options.device;
}

Path TestPlatform::prepare(const std::string& name, Directory directory) {
    // Only the resource folder is barred; a rig on the shipped resources can still write to its
    // other directories.
    if (shippedResources && directory == Directory::Resource)
        throw std::logic_error("the shipped resources are shared");
    Path path = directories().pathFor(name, directory).value();
    std::filesystem::create_directories(path.parent_path());
    // A write goes through a link, and the one that a fixture replaces leads to a shipped file.
    if (std::filesystem::is_symlink(path)) std::filesystem::remove(path);
    return path;
}

void TestPlatform::writeFile(const std::string& name, std::string_view bytes, Directory directory) {
    if (!replaceFile(prepare(name, directory), bytes)) throw std::runtime_error("cannot write " + name);
}

void TestPlatform::writeImage(const std::string& name, Size size, Pixel color) {
    writeBitmap(name, Bitmap::filled(static_cast<int>(size.width * PIXELS_PER_UNIT),
                                     static_cast<int>(size.height * PIXELS_PER_UNIT), color));
}

void TestPlatform::writeBitmap(const std::string& name, const Bitmap& bitmap) {
    if (!services.images.savePng(bitmap, prepare(name, Directory::Resource)))
        throw std::runtime_error("cannot write " + name);
}

void TestPlatform::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves first, so the frame already sees its new time.
        clock.advance(FRAME_TIME);
        engine.runFrame();
    }
}

void TestPlatform::wait(Millis time) {
    runFrames(framesIn(time));
}

bool TestPlatform::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first frame and again after the last: a limit of three
    // frames gives up to four tests and three frames, and a limit of none still gives one test.
    for (int frame = framesIn(limit); !condition(); --frame) {
        if (frame == 0) return false;
        if (realNetwork) services.network.wait(NETWORK_MOMENT);
        runFrames(1);
    }
    return true;
}

void TestPlatform::tap(Point point) {
    engine.touch(TouchPhase::Began, point);
    engine.touch(TouchPhase::Ended, point);
}

void TestPlatform::drag(Point from, Point to, int frames, bool release) {
    engine.touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The factor 1.0 keeps the division from being an integer one. With 10 frames from (50,
        // 45) to (10, -300), the first move goes to (46, 10.5) and the last to the end point. Each
        // move gets a frame of its own, but the release gets none.
        engine.touch(TouchPhase::Moved, from + (to - from) * (1.0 * frame / frames));
        runFrames(1);
    }
    if (release) engine.touch(TouchPhase::Ended, to);
}

Pixel TestPlatform::colorAt(Point point) {
    // Each call takes a new picture of the whole display, so read many points from one `shoot`
    // instead.
    return shoot().at(static_cast<int>(point.x * PIXELS_PER_UNIT),
                      static_cast<int>(point.y * PIXELS_PER_UNIT));
}

std::ostream& operator<<(std::ostream& out, const Point& point) {
    return out << fmt::format("({}, {})", point.x, point.y);
}

std::ostream& operator<<(std::ostream& out, const Rect& rect) {
    return out << fmt::format("{} by {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace velmora
