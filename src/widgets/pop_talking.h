#pragma once

#include <string>

#include "platform/display/group.h"

namespace velmora {

class Widgets;

/// One conversation.
struct TalkOptions {
    std::string dialog;    ///< String keys joined by "|", one for each page.
    std::string npcId;     ///< Empty: neither a name nor a portrait.
    std::string portrait;  ///< A frame of the item sheet. Empty: the one named like the NPC, if there is one.
    /// Called when the last page has been closed. It may start another conversation.
    std::function<void()> onFinished;
};

/// Shows one conversation at a time above whatever scene is current, typing each page out.
class DialoguePanel {
public:
    explicit DialoguePanel(Widgets& widgets) : widgets(widgets) {}

    /// False, doing nothing, while one is open. The panel outlasts `owner`, but `onFinished` does not.
    bool show(const Lifetime& owner, TalkOptions options);
    bool isShowing() const { return static_cast<bool>(panel); }
    /// Ends the conversation unheard, without `onFinished`.
    void close() { panel.remove(); }

private:
    Widgets& widgets;
    Handle<Group> panel;
};

}  // namespace velmora
