#pragma once

#include "platform/engine.h"

namespace velmora {

/// The first scene: a mushroom that hops when its button is pressed.
class WelcomeScene final : public Scene {
public:
    WelcomeScene(Display& display, Engine& engine) : Scene(display), engine(engine) {}

protected:
    void create() override;

private:
    Engine& engine;
};

}  // namespace velmora
