#pragma once

#include "screens/economy/building_overlay.h"

namespace velmora {

/// Lets the player choose what a machine makes by itself, or halt it. Closing applies the choice.
class ProductSelectOverlay final : public BuildingOverlay {
public:
    using BuildingOverlay::BuildingOverlay;

private:
    void create() override;
    void addTile(int productIdx);
    void updateProduct(int productIdx);
    void closeAndApply();
    /// The record's product as the map reads it.
    int recordedProduct() const;

    int currentProduct = 0;
    Handle<ASprite> selectedSprite;
    Handle<ItemSprite> materialIcon;
};

}  // namespace velmora
