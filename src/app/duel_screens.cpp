/*
 * Registers the duel scene, the arena and the duel's overlays, with samples that give the player
 * what a duel needs. Each sample begins by making a sporeling and choosing the rival in
 * arena_current. The two overlays that lie on a duel share overDuel, which starts that scene and
 * builds the matching board record.
 */
#include "app/area_screens.h"
#include "app/screen_list.h"
#include "screens/duel/pop_arena.h"
#include "screens/duel/pop_duel_finish.h"
#include "screens/duel/pop_match_duel_goal.h"
#include "screens/duel/scn_match_duel.h"

namespace velmora {

namespace {

/// What a first collection board adds to each stat of a new sporeling.
constexpr int SAMPLE_TILES = 8;
// One number serves as the key into arenaData, as arena_current and as both arenaId and index, so
// the scene, the save and the overlays agree on the rival.
constexpr int SAMPLE_RIVAL = 3;

/// A sporeling of three first mushrooms, as a first spawning gives it.
void giveSporeling(const Services& services) {
    Sporeling& sporeling = services.mgr_game.sporeling;
    const IdList mushrooms{"mushroom_1_1", "mushroom_1_2", "mushroom_1_3"};
    PipeTable stats = sporeling.sumProperties(mushrooms);
    for (const Stat stat : TILE_STATS) {
        // The tiles come on top of the mushrooms' own sum: a stat that they bring to 12 is stored
        // as 20.
        stats.set(statName(stat), stats[statName(stat)].toNumber() + SAMPLE_TILES);
    }
    sporeling.create(stats, mushrooms);
}

std::any duel(const Services& services) {
    giveSporeling(services);
    Bag& bag = services.mgr_game.bag;
    for (const auto& [id, item] : services.mgr_game.tables.itemsData) {
        if (item.duel_useable && bag.getItemAmount(id) == 0) bag.addItemToBag(Bag::ANY_SLOT, id, 1);
    }
    services.mgr_game.set("arena_current", SAMPLE_RIVAL);
    return DuelParams{.arenaId = SAMPLE_RIVAL, .index = SAMPLE_RIVAL};
}

/// Opens the duel, for its overlay to lie on.
MatchRec overDuel(const Services& services) {
    // The argument is evaluated before the call, so sporeling, items and rival are stored before
    // the scene is started.
    services.scenes.go("scn_match_duel", {}, duel(services));
    MatchRec options =
        services.mgr_game.getMatchRec(services.mgr_game.tables.arenaData.at(SAMPLE_RIVAL).match_options)
            .value();
    options.arenaId = SAMPLE_RIVAL;
    options.index = SAMPLE_RIVAL;
    return options;
}

}  // namespace

void addDuelScreens(ScreenList& list) {
    list.scene<DuelScene>("scn_match_duel", duel);
    list.overlay<ArenaOverlay>("pop_arena", "scn_map", [](const Services& services) {
        giveSporeling(services);
        services.mgr_game.set("arena_current", SAMPLE_RIVAL);
        return std::any();
    });
    list.overlay<DuelGoalOverlay>("pop_match_duel_goal", "", overDuel);
    list.overlay<DuelFinishOverlay>("pop_duel_finish", "", [](const Services& services) -> std::any {
        // Called only for the duel that it opens; its record is dropped, because this overlay
        // takes the result instead.
        overDuel(services);
        return DuelResult::Won;
    });
}

}  // namespace velmora
