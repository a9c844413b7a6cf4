#pragma once

// One function for each folder of `screens/`, which adds its screens and their samples to the list.
namespace velmora {

class ScreenList;

void addEconomyScreens(ScreenList& list);
void addBattleScreens(ScreenList& list);
void addHubScreens(ScreenList& list);
void addBoardScreens(ScreenList& list);
void addItemScreens(ScreenList& list);
void addBonusScreens(ScreenList& list);
void addDuelScreens(ScreenList& list);
void addShellScreens(ScreenList& list);

}  // namespace velmora
