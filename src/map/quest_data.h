#pragma once

#include "game/definitions.h"

namespace velmora {

/// A trade that an NPC offers: what the appraisal and the goblin exchange are opened with.
struct QuestData {
    /// Reads a pipe table such as "_request:acorn#feather|_response:clock|npc:goblin".
    static QuestData parse(std::string_view text);
    /// The text that a quest step of the NPC table hands to its trade screen.
    static std::string describe(const NpcStep& step);

    IdList _request;   ///< The appraiser asks for one item only.
    IdList _response;  ///< What may be given for it.
    std::string portrait;
    int next_step = 0;  ///< The NPC's step once the trade is made.
    std::string npc;
    PipeTable pairs;  ///< The whole text, with any further pairs.
};

}  // namespace velmora
