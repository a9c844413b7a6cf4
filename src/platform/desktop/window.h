#pragma once

#include <memory>
#include <string>

#include "platform/engine.h"

namespace velmora {

/// The game's resizable window, with the content area letterboxed into it.
class Window {
public:
    /// Throws when there is no display.
    Window(const std::string& title, const ScreenSetup& screen);
    ~Window();

    /// Runs the engine until the window is closed or SIGINT or SIGTERM arrives, and then quits it.
    void run(Engine& engine);

private:
    class Surface;

    std::unique_ptr<Surface> surface;
};

}  // namespace velmora
