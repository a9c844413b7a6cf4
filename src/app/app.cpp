#include "app/app.h"

#include "app/scn_welcome.h"
#include "core/config.h"

namespace velmora {

App::App(Host host, const AppOptions& options)
    : engine(std::move(host), config::screenFor(options.screenPixels)) {
    engine.scenes.define("scn_welcome",
                         [this](Group& parent) -> Scene& { return parent.add<WelcomeScene>(engine); });
    screens.add("scn_welcome", [this] { engine.scenes.go("scn_welcome"); });

    engine.scenes.go("scn_welcome");
    engine.send(AppEvent::Start);
}

App::~App() {
    engine.clear();
}

}  // namespace velmora
