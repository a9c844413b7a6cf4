#pragma once

#include <functional>
#include <string>

#include "core/pipe_table.h"

// The ways into panels of the adventure mode. Of those, the game ships only the recipe viewer.

namespace velmora {

class Group;
class Scenes;

/// Opens whichever panels have been plugged in.
struct AdventurePanels {
    /// Adds a panel to the group.
    using Factory = std::function<Group&(Group& parent, const PipeTable& options)>;

    Factory itemDetail;
    Factory recipeViewer;
    Factory repair;

    // Each puts its panel at (0, 0) of `parent`; null when there is no such panel.
    Group* showItemDetail(Group& parent, const PipeTable& options) const;
    Group* showRecipeViewer(Group& parent, const PipeTable& options) const;
    Group* showRepair(Group& parent, const PipeTable& options) const;
};

/// The parameters of the overlay "pop_store".
struct StoreParams {
    std::string npcId;
};

/// The parameters of the overlay "pop_new_skill".
struct NewSkillParams {
    std::string skillId;
    std::function<void()> onFinished;
};

void showStoreByNpc(Scenes& scenes, const std::string& npcId);
void showNewSkill(Scenes& scenes, NewSkillParams params);

}  // namespace velmora
