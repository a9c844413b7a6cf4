#pragma once

#include "map/event_script.h"
#include "map/script_faults.h"

namespace velmora {

class ResourceManager;

/// The event scripts that all maps share. Each is decoded, parsed and merged once, when it is first needed.
class EventTable {
public:
    static constexpr std::string_view FILE_NAME = "map/events.script";

    /// A table that cannot be read has no scripts.
    EventTable(const ResourceManager& mgr_res, ScriptFaults& faults);

    int size() const { return static_cast<int>(events.size()); }
    /// The number, from 1, of the first script of that name; 0 when there is none.
    int numberOf(std::string_view name) const;
    /// Null when there is no such event or its script cannot be decoded.
    const EventScript* loadEventScript(int event);

private:
    enum class Stage { Scrambled, Merging, Loaded };

    struct Event {
        std::string name;
        std::string scrambled;
        Stage stage = Stage::Scrambled;
        std::optional<EventScript> script;
    };

    void load(Event& event);
    void merge(EventScript& script, std::string_view key, void (EventScript::*take)(const EventScript&));

    ScriptFaults& faults;
    std::vector<Event> events;
};

}  // namespace velmora
