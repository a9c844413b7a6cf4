#pragma once

#include "widgets/services.h"

// The nine stats of a sporeling, as "ui_sporeling_stats.tui" shows them: a card "layerSP_" + name for each,
// holding "lblName" and "lblSP_" + name.
namespace velmora {

/// Gives each card of the embedded layout its icon and name, once.
void labelStats(const Services& services, TuiObject& stats);
void showStats(TuiObject& stats, const Stats& values);

}  // namespace velmora
