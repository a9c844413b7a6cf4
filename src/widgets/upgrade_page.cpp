/*
 * Fills the upgrade page of a building: its text list, the pictures of the present and the next
 * level, the price, and the buildings and items still needed. setupBuildDetailTui() looks up the
 * building and its successor, then runs one UpgradePage through showCurrent(), showUpgrade() or
 * showTopLevel(), and centreRows() last, since it measures the rows that the others added. Each
 * unmet need goes through forbidUpgrade(), which dims the button and shows the lacking label. The
 * UpgradePage object lives for the call alone, while the list and icons it adds belong to the
 * layout.
 */
#include "widgets/upgrade_page.h"

#include <fmt/format.h>

#include "core/core.h"
#include "core/sptools_text.h"
#include "core/tinyutils_text.h"
#include "game/mgr_game.h"
#include "ui/ui.h"
#include "ui/ui_customlist.h"
#include "widgets/obj_itemicon.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

constexpr Size LIST_SIZE{270, 135};
constexpr Size ROW_SIZE{270, 18};
/// Above and below the lines of a card that is fitted to them.
constexpr double CARD_PADDING = 12;
constexpr double PICTURE_SCALE = 0.8;
/// The needed items stand close in their tray, their glows as small as their pictures, so that no glow
/// lies over the amount of the item beside it.
constexpr double ITEM_PITCH = 46;
constexpr double ITEM_SCALE = 0.8;
constexpr int ITEM_QUALITY = 2;
constexpr double LACKING_ITEM_ALPHA = 0.6;
constexpr Color LACKING_ITEM_GLOW{1, 0, 0, 0.35};
constexpr Color UNMET_COLOR{1, 0, 0, 1};

/// One of the goblin hut's earnings: the effects that hold its rate and limit, and its caption.
struct Earning {
    std::string_view rate;
    std::string_view limit;
    std::string_view caption;
};

constexpr std::array<Earning, 3> EARNINGS{{{"mushrooms", "mushroomsmax", "caption.goblinhut_mushroom"},
                                           {"coins", "coinsmax", "caption.goblinhut_coin"},
                                           {"gems", "gemsmax", "caption.goblinhut_gem"}}};

/// One row of the page's list.
struct TextRow {
    enum class Kind { Plain, Met, Unmet };

    std::string text;
    Kind kind = Kind::Plain;
};

using TextList = CustomList<TextRow>;

TuiObject* makeRow(TextList& list, int index, const TextRow& data) {
    TuiObject& row = list.loadRow("ui_build_text.tui", index, ROW_SIZE);
    TuiText& label = row.label("lblText");
    label.setText(data.text);
    if (data.kind == TextRow::Kind::Unmet) label.setColor(UNMET_COLOR);
    row.element("sprCheck").isVisible = data.kind == TextRow::Kind::Met;
    // A text taller than 18 gets a taller row: a label height of 30.2 gives 31, and one of 12
    // keeps 18.
    row.fixedHeight = std::max(ROW_SIZE.height, std::ceil(label.height()));
    return &row;
}

/// What this level and all below it have granted.
AmountList rewardsUpTo(const Tables& tables, const BuildingDefinition& building) {
    // Starts from a copy of this level's own rewards, so these keep their order in front, and ids
    // that only lower levels grant follow them.
    AmountList totals = building.built_reward;
    // Level 3 goes on to 2 and 1, and level 1 has nothing to add. A level without a row in the
    // table is skipped.
    for (int level = building.level - 1; level >= 1; --level) {
        const BuildingDefinition* lower = tables.buildingData.find(BuildId::join(building.base, level));
        if (!lower) continue;
        for (const NamedAmount& reward : lower->built_reward) {
            const auto total = std::ranges::find(totals, reward.id, &NamedAmount::id);
            if (total == totals.end()) {
                totals.push_back(reward);
            } else {
                total->amount = addAmounts(total->amount, reward.amount);
            }
        }
    }
    return totals;
}

/// Fills the page, piece by piece.
class UpgradePage {
public:
    UpgradePage(Widgets& widgets, TuiObject& page)
        : widgets(widgets),
          mgr_game(widgets.mgr_game),
          mgr_lang(widgets.core.mgr_lang),
          page(page),
          list(page.group("layerTextList")
                   .add<TextList>(widgets.ui.mgr_tui,
                                  ListOptions<TextRow>{.rect = {0, 0, LIST_SIZE.width, LIST_SIZE.height},
                                                       .onItemCreate = makeRow,
                                                       .hideScrollBar = true,
                                                       .hideBackground = true,
                                                       .arrowfile = LIST_ARROW})) {}

    void showCurrent(const BuildingDefinition& building) {
        list.add({mgr_lang.getString(fmt::format("build.{}.desc", building.id))});
        listEarnings(building.build_effect);
        // The test looks at this level's own rewards: a level that grants nothing lists no totals,
        // even when lower levels granted some.
        if (!building.built_reward.empty()) listRewards(building);
        showPicture(building, "layerCurrent", "lblCurrentLevel");
    }

    // The price and time are those of the next level's definition, whereas the conditions and
    // items to be met come from the present one.
    void showUpgrade(const BuildingDefinition& building, const BuildingDefinition& next) {
        showBuildCost(widgets, next.build_cost, page.group("layerPrice").group("layerIcon"),
                      page.label("lblUpgradeCost"), page.label("lblUpgradeDuration"));
        showPicture(next, "layerUpgraded", "lblUpgradedLevel");
        listConditions(building.upgrade_conditions);
        showItems(building.upgrade_items);
    }

    void showTopLevel() {
        list.add({mgr_lang.getString("text.no_more_upgrade")});
        for (const char* id : {"layerDuration", "layerPrice", "sprUpgrade", "sprItemTray", "btnUpgrade",
                               "layerUpgradeItems", "layerUpgraded"}) {
            page.element(id).isVisible = false;
        }
        page.element("layerCurrent").x = 0;
    }

    /// A card of a line or two would otherwise look empty below its text. At the top level nothing follows
    /// the card, so it shrinks to its lines instead.
    void centreRows(bool fitCard) {
        // Rows 36 high leave 99 spare. Without fitting, the list moves down by 49.5, half of that.
        // With fitting, a card 160 high shrinks to 36 + 2 * 12 = 60 and its middle rises by 50, so
        // the list ends 0.5 above its old place.
        const double spare = std::max(0.0, LIST_SIZE.height - list.extent());
        const double rise = fitCard ? shrinkCard(LIST_SIZE.height - spare) : 0;
        page.element("layerTextList").y += spare / 2 - rise;
        // Rows that all show need no dragging, and the list's empty end then lets touches through.
        if (spare > 0) list.setLocked(true);
    }

private:
    void listEarnings(const BuildEffects& effects) {
        for (const Earning& earning : EARNINGS) {
            // An absent rate means that the building does not earn this kind, so it gets no row; a
            // rate without a limit shows 0 as its limit.
            if (const auto rate = effects.find(earning.rate)) {
                list.add(
                    {mgr_lang.getString(earning.caption, *rate, effects.find(earning.limit).value_or(0))});
            }
        }
    }

    void listRewards(const BuildingDefinition& building) {
        for (const auto& [property, total] : rewardsUpTo(mgr_game.tables, building)) {
            const std::string name = mgr_lang.getString(StringKey::forCount("caption." + property, total));
            list.add({mgr_lang.getString("text.build_reward", name, total)});
        }
    }

    void listConditions(const AmountList& conditions) {
        const std::string map = mgr_game.getString("map");
        for (const auto& [buildId, count] : conditions) {
            // Counts on the map that the game's "map" value names; more than asked for is also
            // met.
            const bool met = mgr_game.buildings.getBuildingCount(map, buildId) >= count;
            const std::string name = mgr_lang.getString(fmt::format("build.{}.name", buildId));
            list.add({fmt::format("{} x {}", name, count), met ? TextRow::Kind::Met : TextRow::Kind::Unmet});
            if (!met) forbidUpgrade();
        }
    }

    void showPicture(const BuildingDefinition& building, std::string_view layer, std::string_view label) {
        MapCellLayer& picture = widgets.sprites.newMapCellLayer(page.group(layer), building.mapcell().layer1);
        picture.setScale(PICTURE_SCALE);
        picture.toBack();
        page.label(label).setTextParams(building.level);
    }

    void showItems(const AmountList& items) {
        TuiObject& layer = page.group("layerUpgradeItems");
        page.element("sprItemTray").isVisible = !items.empty();
        // Centres the row on 0: three items stand at -46, 0 and 46, two at -23 and 23. The size
        // becomes a double before 1 is taken off, since an unsigned 0 would wrap round.
        double centre = -ITEM_PITCH * (static_cast<double>(items.size()) - 1) / 2;
        for (const auto& [itemId, amount] : items) {
            const bool lacking = mgr_game.bag.getItemAmount(itemId) < amount;
            if (lacking) forbidUpgrade();
            const ItemIconOptions options{
                .itemId = itemId, .amount = amount, .quality = ITEM_QUALITY, .scale = ITEM_SCALE};
            if (ItemIcon* icon = newItemIcon(widgets, layer, options)) {
                icon->element("sprQuality").setScale(ITEM_SCALE);
                icon->centreOn({centre, icon->tui_content_height / 2});
                if (lacking) markLacking(*icon);
            }
            // Moves on even when no icon was made, so the other items keep their places.
            centre += ITEM_PITCH;
        }
    }

    /// Otherwise nothing would tell the player why the button is dim.
    static void markLacking(ItemIcon& item) {
        item.icon->alpha = LACKING_ITEM_ALPHA;
        item.element("sprQuality").tint = LACKING_ITEM_GLOW;
    }

    /// Keeps the card's top where it is, and tells how far its middle rose.
    double shrinkCard(double lines) {
        TuiObject& card = page.element("sprTextCard");
        // The lines get 12 above and below, but the card never grows past its present height; in
        // that case the rise is 0.
        const double height = std::min(card.tui_content_height, lines + 2 * CARD_PADDING);
        const double rise = (card.tui_content_height - height) / 2;
        card.setSize(card.tui_content_width, height);
        card.y -= rise;
        return rise;
    }

    // May run once for each unmet need; a repeat sets the same state. Nothing in this class
    // enables the button again, so the result does not hang on the order of the checks.
    void forbidUpgrade() {
        page.button("btnUpgrade").setEnabledAni(false);
        page.element("lblLacking").isVisible = true;
    }

    Widgets& widgets;
    GameManager& mgr_game;
    const StringTable& mgr_lang;
    TuiObject& page;
    TextList& list;
};

}  // namespace

void showBuildCost(Widgets& widgets, const BuildCost& cost, Group& mark, TuiText& price, TuiText& duration) {
    duration.setText(tinyutils::getTimeStringBySec(toBoundedNumber(cost.duration)));
    // Coins win when both are set. With neither, the time is already shown, and the price and its
    // mark stay as they were.
    const std::optional<Amount> amount = cost.coin ? cost.coin : cost.gem;
    if (!amount) return;
    widgets.core.mgr_res.newImage(mark, cost.coin ? "images/icon_coin2.png" : "images/icon_gem2.png");
    price.setText(sptools::formatNumber(toBoundedNumber(*amount)));
}

void setupBuildDetailTui(Widgets& widgets, TuiObject& layout, const MapItemRecord& mapRec) {
    const Table<BuildingDefinition>& buildingData = widgets.mgr_game.tables.buildingData;
    UpgradePage page(widgets, layout.group("layerUpgrade"));
    const BuildingDefinition* building = buildingData.find(mapRec.buildId);
    // A next level can only be found when the building was, which the call of showUpgrade() relies
    // on below. An unknown building takes the top-level branch without a description.
    const BuildingDefinition* next = building ? buildingData.find(building->upgraded_building) : nullptr;
    // Must come before showUpgrade(), which may show the label again.
    layout.element("lblLacking").isVisible = false;
    if (building) page.showCurrent(*building);
    if (next) {
        page.showUpgrade(*building, *next);
    } else {
        page.showTopLevel();
    }
    page.centreRows(!next);
}

}  // namespace velmora
