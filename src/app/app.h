#pragma once

#include <string>

#include "app/screen_list.h"
#include "core/core.h"
#include "game/mgr_game.h"
#include "online/builtin_server.h"
#include "online/online.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

/// What a host may choose about one run of the game.
struct AppOptions {
    Size screenPixels{720, 1280};
    std::string server;  ///< Empty: the one that the build was configured with.
};

/// One run of the game. It owns every service, in start-up order; two of them share nothing.
class App {
public:
    /// Runs start-up, up to the first scene. A table that cannot be used throws before the save is touched.
    App(Host host, const AppOptions& options);
    ~App();

    Engine engine;
    Core core;
    Ui ui{core};
    GameManager mgr_game;
    Widgets widgets{core, ui, mgr_game};
    Online online{core, ui, mgr_game};
    ScreenList screens{{widgets, online}};

private:
    void setUpPlatform();
    void initServices();
    void defineScreens();
    void listenToSystem();
    void onAppEvent(AppEvent event);
    void tellSaveFailed(SaveProblem problem);

    BuiltinTransport transport;
    bool toldSaveFailed = false;
};

}  // namespace velmora
