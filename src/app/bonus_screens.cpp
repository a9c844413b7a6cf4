#include "app/area_screens.h"
#include "app/sample_buildings.h"
#include "app/screen_list.h"
#include "screens/economy/pop_dailybonus.h"
#include "screens/economy/pop_suspend.h"

namespace velmora {

namespace {

/// In the second week, with two gifts claimed there and the third due.
constexpr int SAMPLE_DAY = 10;
constexpr Epoch SAMPLE_ABSENCE = Epoch{50} * 60;
constexpr Amount SAMPLE_MUSHROOMS_FOUND = 1;

void dueGift(const Services& services) {
    GameManager& mgr_game = services.mgr_game;
    const Epoch now = services.now();
    mgr_game.set("sum_build", std::max<Amount>(mgr_game.getInt("sum_build"), 1));
    services.mgr_settings.set("svr_time", now);
    mgr_game.set(DailyBonus::PROPERTY,
                 DailyBonusRecord{.lasttime = now - 2 * DailyBonus::DAY, .day = SAMPLE_DAY}.text());
    DailyBonusPanel::offer(services.widgets);
}

// Before the hub is made, so that the hub shows the hut and the counters that the panel copies.
void earningHut(const Services& services) {
    GameManager& mgr_game = services.mgr_game;
    putBuilding(services, HOME_PLOT, "goblinhut_2");
    mgr_game.set("sum_mushroom_total",
                 std::max(mgr_game.getInt("sum_mushroom_total"), SAMPLE_MUSHROOMS_FOUND));
    mgr_game.set(OfflineEarnings::SINCE, services.now() - SAMPLE_ABSENCE);
}

}  // namespace

void addBonusScreens(ScreenList& list) {
    list.panel("pop_dailybonus", "scn_map", dueGift);
    // The hub offers the earnings itself as it opens, and a second offer finds them open.
    list.panel(
        "pop_suspend", "scn_map",
        [](const Services& services) { OfflineEarningsPanel::offer(services.widgets); }, earningHut);
}

}  // namespace velmora
