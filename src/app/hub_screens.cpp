#include "app/area_screens.h"
#include "app/scn_welcome.h"
#include "app/screen_list.h"

namespace velmora {

void addHubScreens(ScreenList& list) {
    list.scene<WelcomeScene>("scn_welcome");
}

}  // namespace velmora
