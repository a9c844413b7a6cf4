/*
 * Opens the museum popup and fills its panel with the halls for the level given in the parameters.
 */
#include "screens/economy/pop_museum.h"

namespace velmora {

void MuseumOverlay::create() {
    popUp("pop_museum.tui");
    closeOn("btnClose");
    halls = std::make_unique<MuseumHalls>(static_cast<Controls&>(*this), paramsOr<MuseumParams>().level,
                                          museumListSize(element("pnl")));
}

}  // namespace velmora
