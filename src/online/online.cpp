/*
 * Builds the services so that adverts can use the plug-in bridge and sharing can use
 * `mgr_facebook`, then points two of the game's hooks at the bridge.
 */
#include "online/online.h"

#include "core/core.h"
#include "game/mgr_game.h"
#include "ui/ui.h"

namespace velmora {

Online::Online(Core& core, Ui& ui, GameManager& mgr_game)
    : mgr_plugin(core, mgr_game),
      mgr_store(core),
      mgr_ads(core, ui.mgr_tui, mgr_plugin),
      mgr_facebook(core),
      mgr_gamenetworks(core),
      mgr_share(core, mgr_facebook) {
    // Both hooks capture `this`, so they must not run once this object has gone.
    mgr_game.hooks.getGCPlayerID = [this] { return mgr_plugin.getGCPlayerID(); };
    mgr_game.hooks.reportGCAchievement = [this](const std::string& id, double fraction) {
        mgr_plugin.reportGCAchievement(id, fraction);
    };
}

}  // namespace velmora
