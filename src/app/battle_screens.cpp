#include "app/area_screens.h"
#include "app/screen_list.h"
#include "screens/battle/scn_battle.h"

namespace velmora {

namespace {

/// A stage with a boss that a new hero can beat.
constexpr const char* SAMPLE_DISTRIBUTION = "2";

std::any sampleBattle(const Services& services) {
    // Monsters leave souls only for a hero who has a skill.
    if (services.mgr_game.getString("skills").empty()) services.mgr_game.set("skills", "cap_bash:1|");
    return BattleParams{.distribution = SAMPLE_DISTRIBUTION};
}

std::any sampleVictory(const Services& /*services*/) {
    return VictoryParams{
        .distribution = SAMPLE_DISTRIBUTION, .summary_coins = 45, .summary_killed = 9, .summary_souls = 2};
}

}  // namespace

void addBattleScreens(ScreenList& list) {
    list.scene<BattleScene>("scn_battle", sampleBattle);
    list.scene<VictoryScene>("scn_victory", sampleVictory);
}

}  // namespace velmora
