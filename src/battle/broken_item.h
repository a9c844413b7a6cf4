#pragma once

#include "battle/world_object.h"

namespace velmora {

/// The picture of an item, cracking into two halves that swell and drift apart.
class BrokenItem final : public WorldObject {
public:
    BrokenItem(Display& display, GameEngine& ge, std::string_view icon);

    DisplayObject& right;
    DisplayObject& left;

    void enterFrame() override;
};

}  // namespace velmora
