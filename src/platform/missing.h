#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Remembers what the game needed and did not find, so that broken content shows without stopping play.
class Missing {
public:
    explicit Missing(std::ostream& console) : console(console) {}

    /// Notes "kind: name", such as "image: res/images/coin.png", and prints it the first time.
    void report(std::string_view kind, std::string_view name);
    const std::vector<std::string>& all() const { return entries; }

private:
    std::ostream& console;
    std::vector<std::string> entries;
};

}  // namespace velmora
