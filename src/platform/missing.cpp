/*
 * Builds one text from kind and name, and prints and stores it unless an equal text is already
 * held.
 */
#include "platform/missing.h"

#include <fmt/format.h>

#include <algorithm>
#include <ostream>

namespace velmora {

void Missing::report(std::string_view kind, std::string_view name) {
    std::string entry = fmt::format("{}: {}", kind, name);
    if (std::ranges::find(entries, entry) != entries.end()) return;
    console << "missing " << entry << '\n';
    entries.push_back(std::move(entry));
}

}  // namespace velmora
