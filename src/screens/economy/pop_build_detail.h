#pragma once

#include "screens/economy/building_overlay.h"

namespace velmora {

/// Describes a building that has nothing to choose, and sells its next level.
class BuildDetailOverlay final : public BuildingOverlay {
public:
    using BuildingOverlay::BuildingOverlay;

private:
    void create() override;
    void show(Phase phase) override;
};

}  // namespace velmora
