#pragma once

#include "screens/screen.h"

namespace velmora {

/// Says how a duel ended, and leads back to the map: to the arena again after a win.
class DuelFinishOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
};

}  // namespace velmora
