#pragma once

// One function for each folder of `screens/`, which adds its screens and their samples to the list.
namespace velmora {

class ScreenList;

void addBattleScreens(ScreenList& list);
void addHubScreens(ScreenList& list);

}  // namespace velmora
