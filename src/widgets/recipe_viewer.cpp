/*
 * Builds a panel with a scrolling list of the found recipes of one style. The constructor loads
 * the layout, fills the list with the matching definitions and then decides whether to show
 * "layerEmpty". The list calls `onItemCreate` for its rows, and that places the pictures through
 * `addPicture`.
 */
#include "widgets/recipe_viewer.h"

namespace velmora {

namespace {

constexpr Rect LIST_AREA{0, 0, 284, 300};
constexpr double MATERIAL_PITCH = 38;
constexpr double MATERIAL_SCALE = 0.75;

}  // namespace

RecipeViewer::RecipeViewer(Display& display, Widgets& widgets, std::string_view style)
    : Panel(display, widgets) {
    load("ui_recipes.tui");
    element("touchBG").swallowTouches();
    on("btnClose", [this] { closeWith(*this, {{.time = 100ms, .alpha = 0}}); });

    const ListOptions<RecipeDefinition> options{
        .rect = LIST_AREA,
        .onItemCreate = std::bind_front(&RecipeViewer::onItemCreate, this),
        .hideBackground = true,
        .arrowfile = LIST_ARROW};
    auto& list = group("layerList").add<CustomList<RecipeDefinition>>(mgr_tui, options);
    for (const std::string& recipeId : mgr_game.crafting.foundRecipes()) {
        const RecipeDefinition* recipe = mgr_game.heroTables.recipeData->find(recipeId);
        // A found id without a definition is skipped, as is a recipe of another style.
        if (recipe && recipe->style == style) list.add(*recipe);
    }
    // The count is taken after the filter, so the empty notice also shows when the player has
    // found recipes of other styles only.
    element("layerEmpty").isVisible = list.count() == 0;
    mgr_audio.playSound("pop");
}

TuiObject* RecipeViewer::onItemCreate(ListView& list, int index, const RecipeDefinition& recipe) {
    TuiObject& row = list.loadRow("ui_recipe_item.tui", index);
    row.label("lblName").setText(mgr_game.getItemCaption(recipe.product.id));
    addPicture(row.group("layerProduct"), recipe.product.id, 0, 1);
    double left = 0;
    for (const std::string& material : recipe.materials) {
        addPicture(row.group("layerMaterials"), material, left, MATERIAL_SCALE);
        // The pictures are set by a fixed pitch, whatever their own width: three materials stand
        // at 0, 38 and 76.
        left += MATERIAL_PITCH;
    }
    return &row;
}

void RecipeViewer::addPicture(Group& layer, const std::string& itemId, double left, double scale) {
    ItemSprite& picture = sprites.newItemPicture(layer, itemId);
    picture.x = left;
    picture.setScale(scale);
}

}  // namespace velmora
