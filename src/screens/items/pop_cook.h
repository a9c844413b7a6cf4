#pragma once

#include "screens/screen.h"
#include "widgets/obj_itemicon.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

/// Cooks up to five items of the bag into a dish. The dish is stored as soon as the pot starts, and waits
/// there until it is claimed.
class CookOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    enum class State { Prepare, Processing, Created };

    void create() override;

    void enter(State next);
    void update();
    void showControls();
    void placeMaterials(double progress);
    void showProduct();

    void chooseMaterial();
    void addMaterial(const ItemRecord& slot);
    void removeMaterial(ItemIcon& icon);
    void clearMaterials();
    IdList takeMaterials();

    void cook();
    void getProduct();

    State state = State::Prepare;
    std::vector<Handle<ItemIcon>> materials;
    ItemRecord product;
    ProgressBar pbCook;
    Handle<ItemIcon> productItem;
    Handle<ASprite> raySprite;
};

}  // namespace velmora
