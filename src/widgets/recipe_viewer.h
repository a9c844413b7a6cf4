#pragma once

#include "ui/ui_customlist.h"
#include "widgets/panel.h"

namespace velmora {

/// Lists the recipes of one style that the player has found.
class RecipeViewer final : public Panel {
public:
    RecipeViewer(Display& display, Widgets& widgets, std::string_view style);

private:
    TuiObject* onItemCreate(ListView& list, int index, const RecipeDefinition& recipe);
    void addPicture(Group& layer, const std::string& itemId, double left, double scale);
};

}  // namespace velmora
