#pragma once

#include "screens/items/lantern_hint.h"
#include "screens/items/scn_bag.h"
#include "widgets/pop_bag.h"

namespace velmora {

/// For "scn_bag2".
struct EquipmentSceneParams {
    bool showHint = false;
};

/// The bag beside what the hero wears. Items are dragged on and off.
class EquipmentScene final : public BagSceneBase {
public:
    EquipmentScene(Display& display, const ScreenContext& context, int& page);

private:
    void create() override;

    void updateBagList();
    void showHint();
    void showDetails(ItemDetailParams params);
    /// The style of the equipment slot under a point.
    std::optional<std::string_view> styleAt(Point point);
    void wear(const ItemRecord& slot, Point point);
    void takeOff(std::string_view style, const ItemRecord& worn, Point point);

    std::optional<LanternHint> hint;
};

}  // namespace velmora
