/*
 * The buffs share one text property, a pipe table for each, followed by "#". Reading leaves out
 * those that have ended, and adding writes back only what was read plus the new one, so ended
 * buffs leave the storage at the next addBuff.
 */
#include "game/buffs.h"

#include "core/sptools_text.h"

namespace velmora {

namespace {

constexpr std::string_view BUFFS = "buff";

// The amount sits under a key named by the style, so the style is looked up first: a style of
// "speed" reads the field "speed".
BuffRecord fromTable(const PipeTable& buff) {
    return {.buffId = buff["buffId"].text(),
            .duration = toAmount(buff["duration"]),
            .style = buff["style"].text(),
            .amount = toBoundedNumber(buff[buff["style"]]),
            .endtime = toAmount(buff["endtime"]),
            .position = buff["position"]};
}

PipeTable toTable(const BuffRecord& buff) {
    PipeTable table{{"buffId", buff.buffId},
                    {"duration", buff.duration},
                    {"endtime", buff.endtime},
                    {"position", buff.position}};
    // Without a style the amount has no key to go under, so neither is written.
    if (!buff.style.empty()) {
        table.set("style", buff.style);
        table.set(buff.style, buff.amount);
    }
    return table;
}

}  // namespace

std::vector<BuffRecord> Buffs::getBuffList() const {
    std::vector<BuffRecord> active;
    for (const std::string& text : sptools::splitString(properties.getString(BUFFS), "#")) {
        BuffRecord buff = fromTable(tinyutils::parseTable(text));
        // A buff whose end equals the present time is already over.
        if (!buff.buffId.empty() && buff.endtime > clock.now()) active.push_back(std::move(buff));
    }
    return active;
}

void Buffs::addBuff(const Value& position, BuffRecord buff) {
    std::vector<BuffRecord> active = getBuffList();
    std::erase_if(active, [&](const BuffRecord& other) { return other.position.text() == position.text(); });
    // The end is worked out here, whatever the caller filled in: a duration of 60 started at 1000
    // ends at 1060.
    buff.endtime = addAmounts(clock.now(), buff.duration);
    buff.position = position;
    active.push_back(std::move(buff));

    std::string text;
    for (const BuffRecord& each : active) {
        text += tinyutils::table2Str(toTable(each)) + '#';
    }
    properties.set(BUFFS, text);
}

}  // namespace velmora
