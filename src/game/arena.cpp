/*
 * Keeps the player's place in the arena as properties of the game manager, so the class itself
 * holds no state. A win copies the place from the next row of the table, while a loss or an
 * abandoned duel goes back to the first challenge of tier 1.
 */
#include "game/arena.h"

namespace velmora {

namespace {
constexpr std::string_view MEDAL = "arena_medal";
constexpr std::string_view CURRENT = "arena_current";
constexpr std::string_view HIGH_MEDAL = "arena_high_medal";
constexpr std::string_view UPGRADE = "arena_upgrade";
constexpr std::string_view LAST_STATE = "last_arena_state";
}  // namespace

std::vector<const ArenaRec*> ArenaLadder::challenges(int tier) const {
    // The table goes by id, so each tier comes out in order.
    std::vector<const ArenaRec*> rows;
    for (const auto& [id, rival] : mgr_game.tables.arenaData) {
        if (rival.medal == tier) rows.push_back(&rival);
    }
    return rows;
}

int ArenaLadder::medal() const {
    return static_cast<int>(mgr_game.getInt(MEDAL));
}

int ArenaLadder::current() const {
    return static_cast<int>(mgr_game.getInt(CURRENT));
}

bool ArenaLadder::takeUpgrade() {
    if (!mgr_game.getBool(UPGRADE)) return false;
    mgr_game.set(UPGRADE, false);
    return true;
}

void ArenaLadder::win(const ArenaRec& rival) {
    const auto batch = mgr_game.batch();
    // The next rival is the one with the next id, across tiers too, so a gap in the ids would end
    // the climb there.
    if (const ArenaRec* next = mgr_game.tables.arenaData.find(rival.id + 1)) {
        // Read before `MEDAL` is overwritten below; read later, it would equal the new tier and no
        // upgrade would show.
        const int before = medal();
        mgr_game.set(HIGH_MEDAL, next->medal);
        mgr_game.achievements.monitorAchievement(HIGH_MEDAL, next->medal);
        mgr_game.set(MEDAL, next->medal);
        mgr_game.set(UPGRADE, before < next->medal);
        mgr_game.set(CURRENT, next->level);
    }
    // Outside the condition, so beating the last rival ends the fight as well.
    setFighting(false);
}

void ArenaLadder::lose() {
    const auto batch = mgr_game.batch();
    mgr_game.sporeling.setSporelingAlive(false);
    setFighting(false);
    restart();
}

void ArenaLadder::abandon() {
    const auto batch = mgr_game.batch();
    mgr_game.sporeling.clear();
    restart();
}

void ArenaLadder::setFighting(bool fighting) {
    mgr_game.set(LAST_STATE, fighting ? 1 : 0);
}

void ArenaLadder::restart() {
    // Tiers and challenges both count from 1. The high medal and the upgrade mark stay as they
    // are.
    mgr_game.set(MEDAL, 1);
    mgr_game.set(CURRENT, 1);
}

}  // namespace velmora
