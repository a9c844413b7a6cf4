#include "app/screen_list.h"

#include <stdexcept>

namespace velmora {

std::vector<std::string> ScreenList::names() const {
    std::vector<std::string> list;
    for (const auto& [name, opener] : openers) {
        list.push_back(name);
    }
    return list;
}

void ScreenList::open(const std::string& name) const {
    const auto found = openers.find(name);
    if (found == openers.end()) throw std::invalid_argument("there is no screen named '" + name + "'");
    found->second();
}

}  // namespace velmora
