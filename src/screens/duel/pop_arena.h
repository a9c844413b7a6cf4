#pragma once

#include "core/transitionSP.h"
#include "screens/screen.h"

namespace velmora {

/// The player's place on the arena ladder: the medal, and the challenges of its tier, of which only the
/// current one can be fought. After a win that raised the medal it first celebrates the new one.
class ArenaOverlay final : public Overlay {
public:
    using Overlay::Overlay;

private:
    void create() override;
    void showMedal(int tier);
    void updateList(int tier);
    void addTile(const ArenaRec& rival, int index, int current);
    void upgrade();
    /// Closing during the celebration ends it where it is.
    void stopUpgrade();

    std::vector<Handle<TuiObject>> challengeList;
    Handle<DisplayObject> medalIcon;
    Handle<ASprite> spark;
    Transition growth;
};

}  // namespace velmora
