/*
 * Reads the list of named, scrambled scripts once and prepares each one on its first request.
 * loadEventScript, load and merge call one another, because a script may name others that must be
 * ready before they can be merged into it. The stage of each event stops that recursion from
 * running in circles and keeps finished work from being repeated.
 */
#include "map/event_table.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "core/mgr_res.h"
#include "core/sptools_text.h"
#include "platform/utf8.h"

namespace velmora {

namespace {

/// JSON cannot hold raw bytes, so the table has each scrambled byte as the character of that number.
std::string toBytes(std::string_view text) {
    // A character such as U+00E9 becomes the single byte 0xE9, although UTF-8 spends two bytes on
    // it.
    std::string bytes;
    for (const char32_t character : utf8::decode(text)) {
        bytes.push_back(static_cast<char>(character));
    }
    return bytes;
}

}  // namespace

EventTable::EventTable(const ResourceManager& mgr_res, ScriptFaults& faults) : faults(faults) {
    const auto table = mgr_res.readObjfromFile(FILE_NAME);
    if (!table || !table->is_array()) {
        faults.error(fmt::format("{} cannot be read", FILE_NAME));
        return;
    }
    for (const Json& element : *table) {
        events.push_back({json::text(element, "name"), json::text(element, "script")});
    }
}

int EventTable::numberOf(std::string_view name) const {
    // Positions count from 1 so that 0 can mean none: the third entry, at index 2, gives 3.
    const auto found = std::ranges::find(events, name, &Event::name);
    return found == events.end() ? 0 : static_cast<int>(found - events.begin()) + 1;
}

const EventScript* EventTable::loadEventScript(int number) {
    if (number < 1 || number > size()) return nullptr;
    // The reference survives nested loads, because the list grows only in the constructor.
    Event& event = events[number - 1];
    // If A includes B and B includes A, loading A reaches this point from within B. B is then
    // finished without A, and A goes on with B.
    if (event.stage == Stage::Merging) {
        faults.error(fmt::format("{} is merged into itself", event.name));
        return nullptr;
    }
    if (event.stage == Stage::Scrambled) load(event);
    return event.script ? &*event.script : nullptr;
}

void EventTable::load(Event& event) {
    event.stage = Stage::Merging;
    event.script = EventScript::parse(enc::decode(toBytes(event.scrambled)));
    if (event.script) {
        // The order counts. Included keys overwrite first, inherited lines then go before whatever
        // blocks stand by now, and override fills the remaining gaps. An included script may also
        // bring the "inherit" or "override" key that the next steps read.
        merge(*event.script, "include", &EventScript::include);
        merge(*event.script, "inherit", &EventScript::inherit);
        merge(*event.script, "override", &EventScript::override);
    } else {
        faults.error(fmt::format("{} cannot be decoded", event.name));
    }
    // Set after a failure too, so a script that cannot be decoded is reported once and later
    // requests simply give null.
    event.stage = Stage::Loaded;
}

void EventTable::merge(EventScript& script, std::string_view key,
                       void (EventScript::*take)(const EventScript&)) {
    const Value* names = script.value(key);
    if (!names) return;
    // The names are split into their own list before any merging, since an include may replace the
    // very entry they came from. A name that is not in the table gives number 0 and is passed
    // over.
    for (const std::string& name : sptools::splitString(names->text(), ",")) {
        if (const EventScript* other = loadEventScript(numberOf(name))) (script.*take)(*other);
    }
}

}  // namespace velmora
