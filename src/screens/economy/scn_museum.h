#pragma once

#include "screens/economy/museum_halls.h"
#include "screens/screen.h"

namespace velmora {

/// The museum's halls as a scene of their own, over a drifting wallpaper.
class MuseumScene final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override;

    std::unique_ptr<MuseumHalls> halls;
};

}  // namespace velmora
