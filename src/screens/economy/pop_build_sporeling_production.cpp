/*
 * Runs the spawning pool, which shows either a page for choosing mushrooms or a page for the
 * sporeling it holds, depending on the state of its map cell. Each choice rebuilds the blocked
 * items and the summed properties, and the board that is later drawn carries both the mushrooms
 * and that sum. The choices live in the overlay until payment takes them from the bag. Abandoning,
 * removing and reviving each change the stored sporeling and the map cell in one batch, then close
 * the overlay.
 */
#include "screens/economy/pop_build_sporeling_production.h"

#include <algorithm>
#include <climits>

#include "core/cst.h"
#include "core/sptools_text.h"
#include "core/tinyutils_text.h"
#include "screens/economy/sporeling_stats.h"
#include "widgets/pop_bag.h"

namespace velmora {

namespace {

constexpr double SKILL_PITCH = 3.8;
/// Where a skill's tile sits on its icon.
constexpr Point TILE_BADGE{-12, 12};
constexpr const char* SLOT = "btnItem";

// Slots count from 0 in the code and from 1 in the layout, so slot 0 is "btnItem1".
std::string slotId(int slot) {
    return SLOT + std::to_string(slot + 1);
}

}  // namespace

void SporelingPoolOverlay::create() {
    showBuilding("pop_build_sporeling_production.tui");
    // The last production is the only one offered here, and its index stays as set for the board
    // drawn later.
    currentProductionIdx = productionCount();
    production = productionAt(currentProductionIdx);
    addTabs();

    labelStats(*this, group("layerProduce"));
    labelStats(*this, group("layerSporeling"));
    for (int slot = 0; slot < SLOTS; ++slot) {
        on(slotId(slot), [this, slot] { chooseMushroom(slot); });
    }
    on("btnCreateSporeling", [this] { goCreateSporeling(); });
    on("btnI", [this] { showPropertiesManual(widgets, *this, manuals); });
    // The sporeling is read when the button is pressed, so the manual follows what is stored then;
    // without one it gets an empty list.
    on("btnSkill", [this] {
        const std::optional<SporelingRec> stored = mgr_game.sporeling.get();
        const IdList mushrooms = stored ? stored->mushrooms : IdList();
        showSkillManual(widgets, *this, manuals,
                        skillsOf(mgr_game.tables.itemsData, mgr_game.tables.skillData, mushrooms));
    });
    on("btnAbandon", [this] { abandon(); });
    on("btnRemove", [this] { remove(); });
    on("btnReborn", [this] { reborn(); });

    updateMushrooms();
    updateSporeling();
    const std::optional<ResourceAmount>& cost = production ? production->material : std::nullopt;
    label("lblSporelingCost").setText(sptools::formatNumber(cost ? static_cast<double>(cost->amount) : 0));
    const Epoch growing = production ? production->duration : 0;
    label("lblSporelingDuration").setText(tinyutils::getTimeStringBySec(static_cast<double>(growing)));
}

// The cell's state picks the page, so at most one of the two layers is visible, and neither is
// when the tab is hidden.
void SporelingPoolOverlay::showProducePage(bool shown) {
    element("layerProduce").isVisible = shown && !holdsSporeling();
    element("layerSporeling").isVisible = shown && holdsSporeling();
}

void SporelingPoolOverlay::chooseMushroom(int slot) {
    BagOptions options{.filter = {{"style", "mushroom"}}, .block = blockList, .closeAfterSelected = true};
    options.onSelected = [this, slot](const BagSelection& picked) {
        // The choice must be stored before the update, which reads the slots to rebuild the icons,
        // the block list and the stats.
        mushrooms.at(slot) = picked.itemId;
        updateMushrooms();
        return true;
    };
    showBag(widgets, group("layerBottom"), std::move(options));
}

// Rebuilds everything that depends on the three slots from scratch, so it can run after any
// change. It needs the production set first, because the level limit comes from it.
void SporelingPoolOverlay::updateMushrooms() {
    blockList.clear();
    // A missing production or a missing limit becomes INT_MAX, which no item level can exceed, so
    // nothing is blocked for its level.
    const int limit = production ? production->item_filter_level.value_or(INT_MAX) : INT_MAX;
    for (const auto& [itemId, item] : mgr_game.tables.itemsData) {
        if (item.level > limit) blockList.push_back(itemId);
    }
    IdList chosen;
    for (int slot = 0; slot < SLOTS; ++slot) {
        slotIcons.at(slot).remove();
        const std::string& itemId = mushrooms.at(slot);
        group(slotId(slot)).element("lblPlus").isVisible = itemId.empty();
        if (itemId.empty()) continue;
        // A chosen mushroom is blocked for the next bag that opens, which keeps the same item out
        // of two slots.
        blockList.push_back(itemId);
        chosen.push_back(itemId);
        slotIcons.at(slot) = sprites.newItemPicture(group(slotId(slot)).group("layerIcon"), itemId);
    }
    // The raw sum is kept for the board, while the page shows the stats that fixSporelingRec makes
    // from it.
    properties = mgr_game.sporeling.sumProperties(chosen);
    showStats(group("layerProduce"), fixSporelingRec(properties).stats);
}

void SporelingPoolOverlay::updateSporeling() {
    if (!holdsSporeling()) return;
    const std::optional<SporelingRec> stored = mgr_game.sporeling.get();
    const bool hasFigure = stored && !stored->mushrooms.empty();
    // The figure is added once and kept, so a repeated update does not stack a second one on the
    // layer.
    if (hasFigure && !player) {
        player = group("layerRole").add<SporelingSprite>(widgets, stored->mushrooms);
        player->stand();
    }
    TuiObject& page = group("layerSporeling");
    showStats(page, hasFigure ? stored->stats : Stats());
    const Tables& tables = mgr_game.tables;
    showSkills(hasFigure ? skillsOf(tables.itemsData, tables.skillData, stored->mushrooms) : TaughtSkills());
    // None is passed when there is no stored sporeling or its mushroom list is empty, even though
    // the cell says the pool holds one.
    showButtons(hasFigure ? std::optional(stored->alive) : std::nullopt);
}

void SporelingPoolOverlay::showSkills(const TaughtSkills& skills) {
    skillIcons.remove();
    skillIcons = group("layerSkillList").add<Group>();
    double left = 0;
    for (const SkillDefinition* skill : skills) {
        ItemSprite& icon = sprites.newItemSprite(*skillIcons, skill->icon);
        // Icons are placed by their centre while the running edge marks their left side: with
        // icons 40 wide, the first stands at 20, the edge moves to 43.8 and the second stands at
        // 63.8.
        icon.moveTo({left + icon.width() / 2, 0});
        if (skill->match_item) {
            sprites.newItemSprite(*skillIcons, "icon_" + statName(*skill->match_item))
                .moveTo(Point{icon.x, icon.y} + TILE_BADGE);
        }
        left += icon.width() + SKILL_PITCH;
    }
}

/// `alive` is none for a pool that holds no sporeling, which then offers only Remove.
void SporelingPoolOverlay::showButtons(std::optional<bool> alive) {
    const bool living = alive.value_or(false);
    element("layerRole").isVisible = living;
    element("layerTombstone").isVisible = alive && !living;
    element("lblEmpty").isVisible = !alive;
    element("lblSkillTitle").isVisible = alive.has_value();
    button("btnAbandon").isVisible = living;
    button("btnReborn").isVisible = alive && !living;
    TuiButton& btnRemove = button("btnRemove");
    btnRemove.isVisible = !living;
    // With Abandon hidden, Remove takes its column and keeps its own row.
    if (!alive) btnRemove.placeAt({button("btnAbandon").orgX, btnRemove.orgY});
}

void SporelingPoolOverlay::goCreateSporeling() {
    // One empty slot is enough to stop here, before any cost is checked or a board is drawn.
    if (std::ranges::any_of(mushrooms, &std::string::empty)) {
        effects.showtip("tip.pick_more_mushrooms");
        return;
    }
    if (!production) return;
    const ResourceAmount cost = production->material.value_or(ResourceAmount());
    if (mgr_game.getInt(cost.style) < cost.amount) {
        effects.showtip("tip.no_enough_coin");
        return;
    }
    if (!checkMaterial(*production)) return;
    std::optional<MatchRec> board = drawBoard(currentProductionIdx);
    if (!board) return;
    // The board takes copies of the mushrooms and their sum, so it no longer depends on the
    // overlay.
    board->mushrooms.assign(mushrooms.begin(), mushrooms.end());
    board->properties = properties;
    payAndPlay(std::move(*board), [this, cost] { return payForSporeling(cost); });
}

// Takes the cost first and reports failure before any mushroom is touched. A cost with an empty
// style means the production asks for no material, and only the mushrooms are taken.
bool SporelingPoolOverlay::payForSporeling(const ResourceAmount& cost) {
    if (!cost.style.empty() && !mgr_game.bag.take(cost.style, cost.amount)) return false;
    // A mushroom that has left the bag since it was chosen is not asked for.
    for (const std::string& itemId : mushrooms) {
        if (const int sid = mgr_game.bag.getBagIdByItemId(itemId); sid > 0)
            mgr_game.bag.removeItemByBagId(sid);
    }
    return true;
}

// Nothing changes until the player confirms. The batch is opened inside the answer so that it
// spans the cleared sporeling, both arena values set back to 1 and the idle cell.
void SporelingPoolOverlay::abandon() {
    confirm(lifetime, mgr_lang.getString("msgbox.abandon_sporeling"), [this] {
        const auto batch = mgr_game.batch();
        mgr_game.sporeling.clear();
        mgr_game.set("arena_medal", 1);
        mgr_game.set("arena_current", 1);
        changeCell(MAPCELLSTATE_IDLE);
        close();
    });
}

// Needs no question, since the button is shown only when no living sporeling is in the pool.
void SporelingPoolOverlay::remove() {
    const auto batch = mgr_game.batch();
    mgr_game.sporeling.clear();
    changeCell(MAPCELLSTATE_IDLE);
    close();
}

void SporelingPoolOverlay::reborn() {
    const std::string question =
        mgr_lang.getString(StringKey::forCount("msgbox.reborn_sporeling", cst::SPORELING_REBORN_COST),
                           cst::SPORELING_REBORN_COST);
    confirm(lifetime, question, [this] {
        const auto batch = mgr_game.batch();
        // The price is taken before the sporeling is revived, so a failed payment leaves both it
        // and the cell as they were and the overlay open.
        if (!mgr_game.bag.take("coin", cst::SPORELING_REBORN_COST)) {
            effects.showtip("tip.no_enough_coin");
            return;
        }
        mgr_game.sporeling.setSporelingAlive(true);
        refreshHub();
        changeCell(MAPCELLSTATE_PRODUCING);
        close();
    });
}

void SporelingPoolOverlay::changeCell(CellState state) {
    if (Hub* map = hub()) map->changeCellState(building.cell, state, std::nullopt);
}

}  // namespace velmora
