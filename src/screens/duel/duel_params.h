#pragma once

namespace velmora {

/// For "scn_match_duel": the rival's row of the arena table, and its place within its medal.
struct DuelParams {
    int arenaId = 1;
    int index = 1;
};

/// For "pop_duel_finish".
enum class DuelResult { Won, Failed };

}  // namespace velmora
