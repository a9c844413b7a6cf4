#pragma once

namespace velmora {

class Group;
class TuiObject;
class TuiText;
class Widgets;
struct BuildCost;
struct MapItemRecord;

/// Shows a build time, and a price with its currency's mark: the coins, or else the gems.
void showBuildCost(Widgets& widgets, const BuildCost& cost, Group& mark, TuiText& price, TuiText& duration);

/// Fills the Upgrade page, "ui_build_upgrade.tui", that a building overlay's layout embeds, and disables its
/// "btnUpgrade" while a building or an item is lacking. At the top level, where nothing follows it, the card
/// "sprTextCard" shrinks to its lines. It pays nothing. What it adds goes with the layout.
void setupBuildDetailTui(Widgets& widgets, TuiObject& layout, const MapItemRecord& mapRec);

}  // namespace velmora
