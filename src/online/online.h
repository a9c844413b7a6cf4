#pragma once

#include "online/mgr_ads.h"
#include "online/mgr_facebook.h"
#include "online/mgr_gamenetworks.h"
#include "online/mgr_plugin.h"
#include "online/mgr_share.h"
#include "online/mgr_store.h"

namespace velmora {

class Core;
class GameManager;
class Ui;

/// The services that reach outside the game. Start-up calls `init` on the first three.
class Online {
public:
    /// Connects the rules to the game network: `mgr_game` gets its player id from here.
    Online(Core& core, Ui& ui, GameManager& mgr_game);
    Online(const Online&) = delete;
    Online& operator=(const Online&) = delete;

    PluginBridge mgr_plugin;
    StoreManager mgr_store;
    AdsManager mgr_ads;

    // No screen uses these, and start-up leaves them alone.
    FacebookManager mgr_facebook;
    GameNetworksManager mgr_gamenetworks;
    ShareManager mgr_share;
};

}  // namespace velmora
