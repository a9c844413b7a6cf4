// How the board answers the finger: selecting, swapping, and tapping a bomb.
#include "board/ge_match3.h"
#include "core/core.h"

namespace velmora {

void Board::onBGTouch(const TouchEvent& event) {
    if (disabled) return;
    hideGlow();
    const CellPos cell = cellUnder(event.point());
    if (!items.isFree(cell)) return;

    // Comes before the state check, so the marker is settled even when no move is accepted. It
    // stays only if the touch ends on the selected cell; an empty selection equals no cell and
    // hides it.
    if (event.phase == TouchPhase::Ended) selectedSprite->isVisible = selection == cell;
    if (current != GAMESTATE_NORMAL) return;
    if (event.phase == TouchPhase::Began) {
        touchBegan(cell);
    } else if (event.phase == TouchPhase::Moved && selection && areNeighbours(*selection, cell)) {
        switchTiles(*selection, cell);
    }
}

// A point outside the grid gives the nearest edge cell. With an offset of 20 and cells 80 wide, x
// = 200 lies 2.25 cells in and gives column 3, while x = 10 gives 0, which is raised to 1.
CellPos Board::cellUnder(Point point) const {
    const Point inGrid = contentToLocal(point) - Point{options.offx, options.offy};
    const auto nearest = [](double cells, int count) {
        return static_cast<int>(std::clamp(std::floor(cells) + 1, 1.0, 1.0 * count));
    };
    return {nearest(inGrid.x / options.itemWidth, options.w),
            nearest(inGrid.y / options.itemHeight, options.h)};
}

void Board::touchBegan(CellPos cell) {
    if (options.extramatch && isBomb(options, items.at(cell).category)) tapBomb(cell);

    if (selection == cell) {
        selection.reset();
    } else if (selection && areNeighbours(*selection, cell)) {
        switchTiles(*selection, cell);
    } else if (selectedSprite) {
        selection = cell;
        selectedSprite->moveTo(restOf(cell));
    }
}

void Board::tapBomb(CellPos cell) {
    TileGroup bomb{items.at(cell).category, {cell}};
    selection.reset();
    eliminate(cell, "explosion");
    // The blast reports the cells that it reaches, but not the one it starts from, so the bomb is
    // reported here.
    reportMatched(std::move(bomb));
    notify({.phase = BoardPhase::OnSwitched, .ge = *this});
}

void Board::dropSelection() {
    selection.reset();
    if (selectedSprite) selectedSprite->isVisible = false;
}

// Only the categories change places; both cells must be free, so there is no lock to carry along.
// A refused swap changes no tile, though its sound has already played.
bool Board::switchTiles(CellPos first, CellPos second, bool back) {
    core.mgr_audio.playSound("jump");
    if (!items.isFree(first) || !items.isFree(second)) return false;

    std::swap(items.at(first).category, items.at(second).category);
    for (const auto& [to, from] : {std::pair{first, second}, std::pair{second, first}}) {
        spriteAt(to).change(items.at(to));
        spriteAt(to).slideFrom(restOf(from));
    }

    if (back) {
        switchItems.reset();
        dropSelection();
        core.mgr_audio.playSound("error");
    } else {
        // Cells (3, 4) and (3, 5) share a column, so their swap is vertical. The direction and the
        // pair are stored before the notification goes out.
        lastSwitchDir = first.x == second.x ? Axis::Vertical : Axis::Horizontal;
        switchItems = {first, second};
        notify({.phase = BoardPhase::OnSwitched, .ge = *this});
    }
    changeState(GAMESTATE_REALIGN);
    return true;
}

}  // namespace velmora
