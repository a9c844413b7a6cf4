/*
 * Fills the nine stat cards of an embedded layout. labelStats puts in the icons and names, which
 * stay, and showStats writes only the numbers, so it can be called again whenever the stats
 * change.
 */
#include "screens/economy/sporeling_stats.h"

namespace velmora {

namespace {

/// Where the icon's centre stands from the card's.
constexpr Point ICON_PLACE{-32, 0};

}  // namespace

void labelStats(const Services& services, TuiObject& stats) {
    for (const Stat stat : ALL_STATS) {
        const std::string name = statName(stat);
        TuiObject& card = stats.group("layerSP_" + name);
        // Each call makes a new sprite, so this belongs to the setup and not to a refresh.
        services.sprites.newItemSprite(card, "icon_" + name).moveTo(ICON_PLACE);
        card.label("lblName").setText(services.mgr_lang.getString("text.properties." + name));
    }
}

void showStats(TuiObject& stats, const Stats& values) {
    for (const Stat stat : ALL_STATS) {
        stats.label("lblSP_" + statName(stat)).setText(values[stat]);
    }
}

}  // namespace velmora
