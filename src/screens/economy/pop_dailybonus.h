#pragma once

#include "game/daily_bonus.h"
#include "widgets/panel.h"

namespace velmora {

/// The week of daily gifts, with a claim button on today's. It lies above everything else.
class DailyBonusPanel final : public Panel {
public:
    /// Opens the panel on the stage when a gift is due, and otherwise does nothing.
    static DailyBonusPanel* offer(Widgets& widgets);
    static bool isOpen(Widgets& widgets) {
        return findOn<DailyBonusPanel>(widgets.core.engine.display.stage());
    }

    DailyBonusPanel(Display& display, Widgets& widgets, int today);

    /// Starts closing, and refreshes the hub when it has gone. False when that has begun already.
    bool uninit();

private:
    void showDay(TuiObject& cell, int label, int row);
    void claim();
    /// Adds a currency gift and announces it.
    void pay(std::string_view property, std::string_view caption, Amount amount);

    DailyBonus bonus;
    const int today;
};

}  // namespace velmora
