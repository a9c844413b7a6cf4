#include "map/quest_data.h"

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

}  // namespace velmora
