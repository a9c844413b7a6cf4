/*
 * Opens panels of the adventure mode, either through a plugged-in factory, whose panel open moves
 * to the parent's origin, or as a named overlay that fades in with its parameters.
 */
#include "widgets/adventure_panels.h"

#include "platform/scenes.h"

namespace velmora {

namespace {

Group* open(const AdventurePanels::Factory& factory, Group& parent, const PipeTable& options) {
    // Calling an empty std::function would throw, so a panel that is not plugged in gives null.
    if (!factory) return nullptr;
    Group& panel = factory(parent, options);
    panel.moveTo({0, 0});
    return &panel;
}

}  // namespace

Group* AdventurePanels::showItemDetail(Group& parent, const PipeTable& options) const {
    return open(itemDetail, parent, options);
}

Group* AdventurePanels::showRecipeViewer(Group& parent, const PipeTable& options) const {
    return open(recipeViewer, parent, options);
}

Group* AdventurePanels::showRepair(Group& parent, const PipeTable& options) const {
    return open(repair, parent, options);
}

void showStoreByNpc(Scenes& scenes, const std::string& npcId) {
    scenes.showOverlay("pop_store", fade(200ms), StoreParams{npcId});
}

void showNewSkill(Scenes& scenes, NewSkillParams params) {
    scenes.showOverlay("pop_new_skill", fade(500ms), std::move(params));
}

}  // namespace velmora
