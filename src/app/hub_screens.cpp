#include "app/area_screens.h"
#include "app/sample_buildings.h"
#include "app/screen_list.h"
#include "screens/hub/pop_travel.h"
#include "screens/hub/scn_goto.h"
#include "screens/hub/scn_map.h"

namespace velmora {

void addHubScreens(ScreenList& list) {
    // It runs after the sample of whatever opens over the hub, so it must leave the buildings alone.
    list.scene<MapScene>("scn_map", [](const Services& services) {
        hushNpcs(services);
        return std::any();
    });
    list.scene<GotoScene>("scn_goto", [](const Services& services) {
        hushNpcs(services);
        return GotoParams{.next = "scn_map"};
    });
    list.overlay<TravelOverlay>("pop_travel", "scn_map", [](const Services& services) {
        putBuilding(services, HOME_DOCK, "boat_1");
        return std::any();
    });
}

}  // namespace velmora
