#pragma once

#include "platform/lifetime.h"
#include "platform/native_plugin.h"

namespace velmora {

class Core;
class DisplayObject;
class PluginBridge;

/// Two alerts whose words the server leaves in the settings.
class AdPrompts {
public:
    AdPrompts(Core& core, PluginBridge& mgr_plugin);

    /// Shows the server's message with its link, each message once.
    void showAdMsg();
    /// Invites the player to share a picture of the object, until they have done so once.
    void showSNSMsg(const Lifetime& owner, const DisplayObject& picture, std::function<void()> onDone = {});

private:
    void shareAfterPause(SocialNetwork network, SocialPost post, std::function<void()> onDone);

    Lifetime lifetime;
    Core& core;
    PluginBridge& mgr_plugin;
};

}  // namespace velmora
