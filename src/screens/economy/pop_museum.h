#pragma once

#include "screens/economy/museum_halls.h"
#include "screens/screen.h"

namespace velmora {

/// The museum building's halls, over the land.
class MuseumOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;

    std::unique_ptr<MuseumHalls> halls;
};

}  // namespace velmora
