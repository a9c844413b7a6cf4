/*
 * Fills a card's layout from the definition of a production: icons, captions, the amounts taken
 * and given, and the running time. The layout is loaded before the definition is looked up, so an
 * unknown id still returns a card whose `layout` is set and whose other handles are empty.
 * `productionTimeText` works out the time from the definition and the current building effects,
 * and can be called without a card.
 */
#include "widgets/production_card.h"

#include "core/core.h"
#include "core/sptools_text.h"
#include "core/tinyutils_text.h"
#include "game/mgr_game.h"
#include "ui/ui.h"
#include "widgets/widgets.h"

namespace velmora {

namespace {

ItemSprite* showResource(const Sprites& sprites, const std::optional<ResourceAmount>& resource, Group& layer,
                         TuiText& label) {
    // The null becomes an empty handle in the card, and the label keeps the text it has from the
    // layout.
    if (!resource) return nullptr;
    label.setText(sptools::formatNumber(toBoundedNumber(resource->amount)));
    return &sprites.newItemSprite(layer, resource->icon);
}

}  // namespace

ProductionCard createProductionTui(Widgets& widgets, Group& parent, std::string_view productionId,
                                   std::string_view buildId, TuiHandler handler, const std::string& file) {
    TuiObject& layout = widgets.ui.mgr_tui.load(parent, file, std::move(handler));
    ProductionCard card{.layout = layout};
    const ProductionDefinition* production = widgets.mgr_game.tables.productionData.find(productionId);
    if (!production) return card;

    const auto showString = [&](TuiText& label, const std::string& key) {
        // An empty key leaves the layout's own text in place.
        if (!key.empty()) label.setText(widgets.core.mgr_lang.getString(key));
    };
    const auto& [icon, button, caption] = production->ui_config;
    if (!icon.empty()) card.buttonIcon = widgets.sprites.newItemSprite(layout.group("layerButtonIcon"), icon);
    showString(layout.button("btnProduct").label("lblCaption"), button);
    showString(layout.label("lblProductionCaption"), caption);

    card.mIcon = showResource(widgets.sprites, production->material, layout.group("layerMaterial"),
                              layout.label("lblMaterialAmount"));
    card.pIcon = showResource(widgets.sprites, production->product, layout.group("layerProduct"),
                              layout.label("lblProductAmount"));
    layout.label("lblCD").setText(productionTimeText(widgets.mgr_game, *production, buildId));
    return card;
}

std::string productionTimeText(const GameManager& mgr_game, const ProductionDefinition& production,
                               std::string_view buildId) {
    const BuildEffects effects = mgr_game.buildings.getBuildEffect();
    const double change =
        effects.find(BuildId::parse(buildId).base, BuildEffects::PRODUCE_DURATION).value_or(0);
    // The effect is a number of seconds to add, not a factor: 600 with -60 gives 540. Where it
    // outweighs the duration, as 30 with -45, the result is below 1 and reads "0s".
    const double seconds = toBoundedNumber(production.duration) + change;
    return seconds < 1 ? "0s" : tinyutils::getTimeStringBySec(seconds);
}

}  // namespace velmora
