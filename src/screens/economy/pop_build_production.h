#pragma once

#include "screens/economy/building_overlay.h"

namespace velmora {

/// Shows a lorry's or a nursery's productions one card at a time, and sells the board that starts one.
class ProductionOverlay final : public BuildingOverlay {
public:
    using BuildingOverlay::BuildingOverlay;

private:
    void create() override;
    void turnCard(int step);
    void updateProduction();
    void startRun();

    int currentProductionIdx = 0;
    Handle<TuiObject> currentProductionTui;
};

}  // namespace velmora
