// Apart from the other text tools because <regex> is slow to compile.
#include <regex>

#include "core/sptools_text.h"

namespace velmora {

std::vector<std::string> sptools::splitAtPattern(std::string_view text, const std::string& pattern) {
    const std::regex separator(pattern);
    const char* rest = text.data();
    const char* end = rest + text.size();
    std::vector<std::string> pieces;
    for (std::cregex_iterator match(rest, end, separator); match != std::cregex_iterator(); ++match) {
        if (match->length() == 0) continue;
        pieces.emplace_back(rest, (*match)[0].first);
        rest = (*match)[0].second;
    }
    pieces.emplace_back(rest, end);
    return pieces;
}

}  // namespace velmora
