#pragma once

#include "screens/screen.h"

namespace velmora {

/// The first scene: the valley and the game's name.
class WelcomeScene final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override;
};

}  // namespace velmora
