#pragma once

#include "game/offline_earnings.h"
#include "widgets/counter_pills.h"
#include "widgets/panel.h"

namespace velmora {

/// What the goblin hut earned while the game was away, paid out on one button. It lies above everything
/// else, with a copy of the hub's counters that follow the flying icons; there is at most one.
class OfflineEarningsPanel final : public Panel {
public:
    /// Opens the panel on the stage when something is owed, the hub is the current scene and no such panel
    /// is open. The hub counts as current while it is being made.
    static OfflineEarningsPanel* offer(Widgets& widgets);
    static bool isOpen(Widgets& widgets) {
        return findOn<OfflineEarningsPanel>(widgets.core.engine.display.stage());
    }

    OfflineEarningsPanel(Display& display, Widgets& widgets, OfflineEarnings earnings);

    /// Shows what is stored, or while the icons fly, what was stored before the claim.
    void updateHud();
    /// Starts closing. False when that has begun already.
    bool uninit();

private:
    /// One line of what was earned.
    struct EarningRow {
        std::string_view layer;
        std::string_view label;
        Amount amount;
    };

    void showRows();
    void claim();
    void fly(const std::string& icon, std::string_view from, std::string_view to);
    void landed();

    const OfflineEarnings earnings;
    CounterPills pills;
    std::optional<CounterValues> beforeClaim;
};

}  // namespace velmora
