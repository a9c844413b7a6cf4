#pragma once

#include "screens/screen.h"

namespace velmora {

/// Sells the watering can's next level.
class WaterUpgradeOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    /// The stored level, held within the table.
    int level() const;
    void update();
    void buyLevel();
};

}  // namespace velmora
