/*
 * Pages through a building's productions as single cards and draws the match board that starts the
 * one on show. Turning a card and starting a run share one index that counts from 1, so the button
 * acts on the card in view. Payment runs as a callback when the board is about to open.
 */
#include "screens/economy/pop_build_production.h"

#include "widgets/production_card.h"

namespace velmora {

void ProductionOverlay::create() {
    showBuilding("pop_build_production.tui");
    addTabs();
    on("btnPreProduction", [this] { turnCard(-1); });
    on("btnNextProduction", [this] { turnCard(1); });
    onAny("btnProduct", [this] { startRun(); });
    // The newest production is the one most often wanted.
    currentProductionIdx = productionCount();
    updateProduction();
}

void ProductionOverlay::turnCard(int step) {
    const int count = productionCount();
    if (count == 0) return;
    // Adding the count before the remainder keeps the left side from going negative: with three
    // cards, stepping back from card 1 gives (1 - 1 - 1 + 3) % 3 + 1 = 3.
    currentProductionIdx = (currentProductionIdx - 1 + step + count) % count + 1;
    updateProduction();
}

void ProductionOverlay::updateProduction() {
    currentProductionTui.remove();
    const ProductionCard card =
        createProductionTui(widgets, group("layerCurrentProduction"), productionIdAt(currentProductionIdx),
                            building.mapRec.buildId, handler());
    currentProductionTui = card.layout;
    label("lblPages").setTextParams(currentProductionIdx, productionCount());
}

void ProductionOverlay::startRun() {
    const ProductionDefinition* production = productionAt(currentProductionIdx);
    if (!production || !checkMaterial(*production)) return;
    const std::optional<MatchRec> board = drawBoard(currentProductionIdx);
    if (!board) return;

    // The material is taken as the board opens, so a game that is closed during the flight has paid nothing.
    const auto play = [this, board = *board] {
        payAndPlay(board,
                   [&] { return hub() && hub()->consumeMaterial(building.cell, board.productionIdx); });
    };
    const std::optional<ResourceAmount>& material = production->material;
    // A production without material has nothing to fly, so the board opens at once; otherwise the
    // flight calls play when it ends.
    if (!material) return play();

    lockButtons();
    effects.newCollectAni(material->icon, currentProductionTui->element("layerMaterial").localToContent(),
                          currentProductionTui->element("btnProduct").localToContent(), material->amount,
                          lifetime, play);
}

}  // namespace velmora
