#pragma once

namespace velmora {

class TuiObject;
class Widgets;
struct MapItemRecord;

/// Fills the Upgrade page, "ui_build_upgrade.tui", that a building overlay's layout embeds, and disables its
/// "btnUpgrade" while a building or an item is lacking. It pays nothing. What it adds goes with the layout.
void setupBuildDetailTui(Widgets& widgets, TuiObject& layout, const MapItemRecord& mapRec);

}  // namespace velmora
