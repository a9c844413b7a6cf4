#pragma once

#include "widgets/controls.h"

namespace velmora {

class MapObject;

/// The water button: every tap hurries the harvest of the land's central tree.
class WateringCan {
public:
    WateringCan(Controls& screen, MapObject& map);

    void updateLevel();

private:
    void water();

    Controls& screen;
    MapObject& map;
    TuiText& lblWaterLevel;
    TuiObject& layerWaterHint;
};

}  // namespace velmora
