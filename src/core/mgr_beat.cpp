/*
 * Turns a place in a ranking into a percentage by looking up a table of shares and drawing between
 * neighbouring entries.
 */
#include "core/mgr_beat.h"

#include <nlohmann/json.hpp>

#include "core/mgr_res.h"
#include "platform/random.h"

namespace velmora {

namespace {
/// Without it 0.29 would come out as 28.99.
constexpr double HUNDREDTHS_SLACK = 1e-7;
}  // namespace

void BeatManager::init() {
    percent.clear();
    for (const Json& entry : mgr_res.readObjfromFile("dat/percent.jsn").value_or(Json::array())) {
        percent.push_back(json::toValue(entry).toNumber());
    }
}

double BeatManager::getBeat(int n, int m) {
    if (n <= 1 || percent.empty()) return 0;
    return std::floor(share(n - 1, m) * 100 * 100 + HUNDREDTHS_SLACK) / 100;
}

double BeatManager::share(int i, int m) {
    if (i == m) return percent.back();
    if (i == 1) return percent.front();
    const auto at = [&](int position) {
        return percent[std::min<std::size_t>(position, percent.size()) - 1];
    };
    // The draw moves between the midpoints to both neighbours: with 0.2, 0.4 and 0.8 around `i`,
    // low is 0.3 and high 0.6, so a draw of 50 gives 0.45.
    const double low = (at(i) + at(i - 1)) / 2;
    const double high = (at(i) + at(i + 1)) / 2;
    return low + (high - low) * random.between(1, 100) / 100;
}

}  // namespace velmora
