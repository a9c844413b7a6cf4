/*
 * Turns the pipe text of a trade into its fields, and an NPC step into such a text.
 */
#include "map/quest_data.h"

#include <fmt/format.h>

#include "core/sptools_text.h"

namespace velmora {

QuestData QuestData::parse(std::string_view text) {
    const PipeTable pairs = tinyutils::parseTable(text);
    return {._request = sptools::splitString(pairs["_request"].text(), "#"),
            ._response = sptools::splitString(pairs["_response"].text(), "#"),
            .portrait = pairs["portrait"].text(),
            .next_step = pairs["next_step"].toInt(),
            .npc = pairs["npc"].text(),
            .pairs = pairs};
}

std::string QuestData::describe(const NpcStep& step) {
    // The format adds neither `_request` nor `_response`, so those pairs have to stand in
    // `skip_condition`, which is copied in as written.
    return fmt::format("{}|portrait:{}|next_step:{}|npc:{}", step.skip_condition, step.portrait,
                       step.next_step, step.npc);
}

}  // namespace velmora
