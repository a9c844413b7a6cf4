/*
 * Hosts the museum halls, opened at the level from the scene's parameters and sized to the
 * layout's panel, until closing fades back to the map.
 */
#include "screens/economy/scn_museum.h"

namespace velmora {

void MuseumScene::create() {
    load("scn_museum.tui");
    on("btnClose", [this] { scenes.go("scn_map", fade(400ms)); });
    halls = std::make_unique<MuseumHalls>(static_cast<Controls&>(*this), paramsOr<MuseumParams>().level,
                                          museumListSize(element("pnl")));
    addDriftingBackground("images/bg_loop2.png");
}

}  // namespace velmora
