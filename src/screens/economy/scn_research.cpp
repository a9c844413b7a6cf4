/*
 * Shows a fixed layout over a drifting background until quitting fades to the map.
 */
#include "screens/economy/scn_research.h"

namespace velmora {

void ResearchScene::create() {
    load("scn_research.tui");
    addDriftingBackground("images/bg_loop2.png");
    on("btnQuit", [this] { scenes.go("scn_map", fade(400ms)); });
}

}  // namespace velmora
