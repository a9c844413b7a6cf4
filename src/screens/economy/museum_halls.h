#pragma once

#include "ui/ui_customlist.h"
#include "widgets/controls.h"

namespace velmora {

/// The museum's halls, one for each level of mushroom, each mushroom in a showcase that lights up once the
/// player has donated one. Donating keeps the mushroom in the bag. The overlay and its scene twin each hold
/// one.
class MuseumHalls {
public:
    /// Fills the screen's "layerList" with the highest hall and wires the hall buttons. `listSize` is the
    /// frame of the list.
    MuseumHalls(Controls& screen, int maxLevel, Size listSize);

    int level() const { return shown; }

private:
    /// Up to three mushrooms that stand side by side.
    using Row = IdList;
    using List = CustomList<Row>;

    void updateList();
    void step(int by);
    TuiObject& makeRow(List& rows, int index, const Row& mushrooms);
    void fillShowcase(TuiObject& showcase, const std::string& itemId);
    void showDonated(TuiObject& showcase);
    void rowTouched(int index, const TuiEvent& event);
    void donate(const std::string& itemId, TuiObject& showcase);
    bool isDonated(const std::string& itemId) const { return donated[itemId].toNumber() > 0; }

    Controls& screen;
    GameManager& mgr_game;
    int maxLevel = 1;
    int shown = 1;
    PipeTable donated;
    Handle<List> list;
};

/// The list's frame within the panel of the museum's layout.
Size museumListSize(const TuiObject& panel);

}  // namespace velmora
