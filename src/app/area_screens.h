#pragma once

// One function for each folder of `screens/`, which adds its screens and their samples to the list.
namespace velmora {

class ScreenList;

void addHubScreens(ScreenList& list);
void addBoardScreens(ScreenList& list);

}  // namespace velmora
