#pragma once

#include "screens/screen.h"

namespace velmora {

struct PluginEvent;

/// After a lost board: an easier try for a gem or an advert, or the way back to the map.
class MatchFailedOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void showPurse();
    void payGem();
    void onPluginEvent(const PluginEvent& event);
    void restart();
};

}  // namespace velmora
