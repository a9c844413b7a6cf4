#pragma once

#include "screens/screen.h"

namespace velmora {

/// A short loading pause on the way to a scene, so that even the one just left is made anew.
class GotoScene final : public Screen {
public:
    using Screen::Screen;

private:
    void show(Phase phase) override;
    void destroy() override;

    Ticket pause;
};

}  // namespace velmora
