#pragma once

#include <string>

#include "app/screen_list.h"
#include "core/core.h"
#include "online/builtin_server.h"
#include "ui/ui.h"

namespace velmora {

/// What a host may choose about one run of the game.
struct AppOptions {
    Size screenPixels{720, 1280};
    std::string server;  ///< Empty: the one that the build was configured with.
};

/// One run of the game. It owns every service, in start-up order; two of them share nothing.
class App {
public:
    /// Runs start-up, up to the first scene.
    App(Host host, const AppOptions& options);
    ~App();

    Engine engine;
    Core core;
    Ui ui{core};
    ScreenList screens;

private:
    void setUpPlatform();
    void initServices();
    void defineScreens();
    void listenToSystem();
    void onAppEvent(AppEvent event);

    BuiltinTransport transport;
};

}  // namespace velmora
