#pragma once

#include "screens/screen.h"

namespace velmora {

/// Introduces the rival of a duel, and starts the duel played by hand or automatically.
class DuelGoalOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void hide(Phase phase) override;

    bool isAutomatic = false;
};

}  // namespace velmora
