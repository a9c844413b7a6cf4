#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/app.h"
#include "map/obj_map.h"

namespace velmora {

class Board;

/// The objects that carry an element id and are shown, in drawing order.
std::vector<DisplayObject*> visibleElements(Display& display);

/// Every hex face drawn by a shown map.
std::vector<DrawnCell> shownCells(Display& display);

/// The board of the current scene; null when it has none.
Board* shownBoard(Engine& engine);

/// A line "missing: …" for each thing that the game needed since it started and did not find; empty when it
/// found everything. A run that reads it fails when it is not empty.
std::string missingLines(const Engine& engine);

/// The open alert as "title / message"; none when no alert is open.
std::optional<std::string> openAlert(const Engine& engine);

/// The answer to the driver's "state".
nlohmann::json describeState(App& app);

}  // namespace velmora
