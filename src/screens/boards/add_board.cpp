/*
 * Builds a board on the layer from the shared sprites and hands it back initialised but paused.
 */
#include "screens/boards/add_board.h"

#include "widgets/widgets.h"

namespace velmora {

Board& addBoard(Group& layer, Widgets& widgets, const MatchRec& options, BoardListener listener) {
    const ItemSheet& items = widgets.sprites.itemsSheet;
    // If the items sheet has no "glow" frame, frame 0 is used.
    const BoardArt art{widgets.sprites.commonSpriteData(),
                       items.getSheet()->frame(items.getFrameIndex("glow").value_or(0))};
    auto& ge = layer.add<Board>(widgets.core, art, options, std::move(listener));
    ge.init();
    ge.pause();
    ge.centreOnParent();
    return ge;
}

}  // namespace velmora
