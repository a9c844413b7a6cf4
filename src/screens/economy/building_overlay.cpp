/*
 * Fills the overlay of one building, switches its two tabs, and carries a tap on to an upgrade or
 * to a match board. Definitions are looked up anew at each call by the building id among the
 * parameters, so showBuilding has to run before anything that asks for a level or a production. A
 * position in the production list goes through productionIdAt and productionAt to drawBoard, which
 * marks the board with cell and position. payAndPlay then takes the price and changes the scene.
 */
#include "screens/economy/building_overlay.h"

#include <utility>

#include "screens/economy/price.h"
#include "widgets/upgrade_page.h"

namespace velmora {

namespace {

/// From the card's bottom edge to the panel's: the side margin, and the thicker bottom of the frame.
constexpr double PANEL_BELOW_CARD = 26;

}  // namespace

void BuildingOverlay::showBuilding(const std::string& file) {
    popUp(file);
    building = paramsOr<BuildingOverlayParams>();
    setupBuildDetailTui(widgets, *layout, building.mapRec);
    if (const BuildingDefinition* row = definition()) {
        label("lblBuildingName").setText(mgr_lang.getString("build." + row->id + ".name"));
    }
    closeOn("btnClose");
    on("btnUpgrade", [this] { upgrade(); });
}

void BuildingOverlay::addTabs() {
    on("btnPageProduce", [this] { updatePageControl(Page::Produce); });
    on("btnPageUpgrade", [this] { updatePageControl(Page::Upgrade); });
    updatePageControl(Page::Produce);
}

void BuildingOverlay::updatePageControl(Page page) {
    // The exchange stores the new page and yields the old one. pcIndex starts empty, so the first
    // call from addTabs goes through, while a tap on the tab already shown changes nothing.
    if (std::exchange(pcIndex, page) == page) return;
    const bool producing = page == Page::Produce;
    // A tab's button is hidden while its own page is open, so the one button in view leads to the
    // other page.
    for (const char* shownWhenProducing : {"btnPageUpgrade", "layerPageProduce"}) {
        element(shownWhenProducing).isVisible = producing;
    }
    for (const char* shownWhenUpgrading : {"btnPageProduce", "layerPageUpgrade", "layerUpgrade"}) {
        element(shownWhenUpgrading).isVisible = !producing;
    }
    showProducePage(producing);
    fitPanel(!producing);
}

void BuildingOverlay::showProducePage(bool shown) {
    element("layerProduce").isVisible = shown;
}

double BuildingOverlay::fitPanel(bool toUpgradePage, double roomBelowCard) {
    TuiObject& panel = element("sprPanel");
    // The panel's y is its middle. With height 400 and y 300 the top is 100; shortened to 340, y
    // becomes 270 and 60 is returned. A later call finds the same top again: 270 - 170 = 100.
    const double top = panel.y - panel.tui_content_height / 2;
    // The first call records the layout's height, because later calls may measure a panel that is
    // already shortened.
    const double layoutHeight = layoutPanelHeight.value_or(panel.tui_content_height);
    layoutPanelHeight = layoutHeight;
    double height = layoutHeight;
    // nextLevel is null for an unknown building as well, so definition is tested too, and such a
    // building keeps the full height.
    if (toUpgradePage && definition() && !nextLevel()) {
        const Rect card = element("sprTextCard").contentBounds();
        // The card's bounds are turned into the coordinates of the panel's parent, in which `top`
        // is measured as well.
        const double cardBottom = panel.parent()->contentToLocal({card.x, card.bottom()}).y;
        height = std::min(layoutHeight, cardBottom + roomBelowCard + PANEL_BELOW_CARD - top);
    }
    panel.setSize(panel.tui_content_width, height);
    panel.y = top + height / 2;
    return layoutHeight - height;
}

const BuildingDefinition* BuildingOverlay::definition() const {
    return mgr_game.tables.buildingData.find(building.mapRec.buildId);
}

const BuildingDefinition* BuildingOverlay::nextLevel() const {
    const BuildingDefinition* current = definition();
    return current ? mgr_game.tables.buildingData.find(current->upgraded_building) : nullptr;
}

int BuildingOverlay::productionCount() const {
    return definition() ? static_cast<int>(definition()->production.size()) : 0;
}

std::string BuildingOverlay::productionIdAt(int productionIdx) const {
    // With three productions, 1 to 3 pass, while 0 and 4 give an empty id. Without a definition
    // the count is 0, so the line below is not reached with a null pointer.
    if (productionIdx < 1 || productionIdx > productionCount()) return "";
    return definition()->production[productionIdx - 1];
}

const ProductionDefinition* BuildingOverlay::productionAt(int productionIdx) const {
    const std::string productionId = productionIdAt(productionIdx);
    if (productionId == ProductionDefinition::HALT) return nullptr;
    return mgr_game.tables.productionData.find(productionId);
}

void BuildingOverlay::upgrade() {
    const BuildingDefinition* current = definition();
    const BuildingDefinition* next = nextLevel();
    // A next level implies a definition, so `current` is not null after this line.
    if (!next || !checkPrice(*this, next->build_cost)) return;

    // Only the hub can start the work, so without one the items stay in the bag.
    if (Hub* map = hub()) {
        const auto batch = mgr_game.batch();
        // A shortage returns before the hub is told and before close, so the overlay stays open.
        if (!mgr_game.bag.takeAll(current->upgrade_items)) {
            effects.showtip("tip.no_enough_material");
            return;
        }
        map->upgradeBuild(building.cell);
    }
    close();
}

bool BuildingOverlay::checkMaterial(const ProductionDefinition& production) const {
    const std::optional<ResourceAmount>& material = production.material;
    if (!material || mgr_game.bag.getItemAmount(material->style) >= material->amount) return true;
    effects.showtip("tip.no_enough_material");
    return false;
}

std::optional<MatchRec> BuildingOverlay::drawBoard(int productionIdx) {
    const ProductionDefinition* production = productionAt(productionIdx);
    std::optional<MatchRec> board = production ? mgr_game.drawMatchRec(*production) : std::nullopt;
    // A halted, unknown or out-of-range production ends here just as a failed draw does.
    if (!board) {
        core.log.error({"No board can be made for the production", productionIdAt(productionIdx)});
        return std::nullopt;
    }
    board->x = building.cell.x;
    board->y = building.cell.y;
    board->productionIdx = productionIdx;
    return board;
}

void BuildingOverlay::payAndPlay(MatchRec board, const std::function<bool()>& pay) {
    // The batch belongs to the if statement: it spans pay and the failure branch, and has ended
    // before the hub is refreshed and the scene changes.
    if (const auto batch = mgr_game.batch(); !pay()) {
        effects.showtip("tip.no_enough_material");
        unlockButtons();
        return;
    }
    refreshHub();
    lockButtons();
    close();
    scenes.go("scn_match3", fade(300ms), std::move(board));
}

void BuildingOverlay::lockButtons() {
    layout->forEachButton([this](TuiButton& each) {
        // Buttons that are already disabled stay off the list. So unlockButtons does not enable
        // one that was off for another reason, and locking twice lists no button twice.
        if (!each.getEnabled()) return;
        each.setEnabled(false);
        lockedButtons.emplace_back(each);
    });
}

void BuildingOverlay::unlockButtons() {
    for (const Handle<TuiButton>& each : std::exchange(lockedButtons, {})) {
        if (each) each->setEnabled(true);
    }
}

}  // namespace velmora
