#include "app/screen_list.h"

#include <stdexcept>

namespace velmora {

void ScreenList::panel(const std::string& name, const std::string& over,
                       std::function<void(const Services&)> show,
                       std::function<void(const Services&)> before) {
    Sample sample;
    if (before) {
        sample = [before = std::move(before)](const Services& services) {
            before(services);
            return std::any();
        };
    }
    entries[name] = {over, std::move(sample),
                     [this, show = std::move(show)](const std::any&) { show(services); }};
}

std::vector<std::string> ScreenList::names() const {
    std::vector<std::string> list;
    for (const auto& [name, entry] : entries) {
        list.push_back(name);
    }
    return list;
}

void ScreenList::open(const std::string& name) const {
    const auto found = entries.find(name);
    if (found == entries.end()) throw std::invalid_argument("there is no screen named '" + name + "'");
    const Entry& entry = found->second;

    // The old screens go first: they store their own state as they leave, over any sample.
    services.engine.clear();
    // What a login does first: a game that was started over has no properties until then.
    services.mgr_game.properties.seedDefaults();
    std::any params = entry.sample ? entry.sample(services) : std::any();
    if (entries.contains(entry.over)) open(entry.over);
    entry.show(std::move(params));
}

}  // namespace velmora
