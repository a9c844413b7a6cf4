#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velmora {

/// Every scene, overlay and panel, each with a way to show it directly, with sample parameters.
class ScreenList {
public:
    void add(const std::string& name, std::function<void()> opener) { openers[name] = std::move(opener); }

    std::vector<std::string> names() const;
    /// Throws for a name that is no screen's.
    void open(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>> openers;
};

}  // namespace velmora
