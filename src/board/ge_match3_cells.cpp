// What can happen to single cells of the board: clearing, bombs and locks, with their effects.
#include "board/ge_match3.h"
#include "core/core.h"

namespace velmora {

namespace {

/// The time that a blast takes from one cell to the next.
constexpr Millis BLAST_STEP = 200ms;
constexpr double EFFECT_SCALE = 1.25;

}  // namespace

// The cell counts as cleared from this call on; the delay moves only its fading and its effect. A
// blocked, locked or already cleared cell gives false, so a lock also shields its tile from
// blasts.
bool Board::eliminate(CellPos cell, const std::string& effect, Millis delay) {
    if (!items.isFree(cell) || items.at(cell).isEliminated) return false;
    delay = std::max(delay, Millis());
    // The mark has to be set before the blast spreads: explodeCell calls back into this method,
    // and two bombs that reach each other would otherwise set each other off without end.
    items.at(cell).isEliminated = true;
    spriteAt(cell).fadeFrom(boardTime() + delay);
    work.after(delay, [this, cell, effect] { showEffect(cell, effect); });
    const std::vector<BlastCell> blast = blastOf(options, items, cell);

    changeState(GAMESTATE_ELIMINATING);
    core.mgr_audio.playSound("burst");
    for (const auto& [reached, distance] : blast) {
        // The delay grows with the distance, so a cell two steps away starts to fade 400 ms after
        // this call.
        explodeCell(reached, BLAST_STEP * distance);
    }
    return true;
}

void Board::explodeCell(CellPos cell, Millis delay) {
    const Tile* tile = items.getItem(cell);
    if (!tile) return;
    TileGroup single{tile->category, {cell}};
    // A cell that two blasts reach is reported only once, because the second call is refused here.
    if (!eliminate(cell, "explosion", delay)) return;
    work.after(delay, [this] { core.mgr_audio.playSound("explode"); });
    reportMatched(std::move(single));
}

// Clears locked tiles too, which eliminate would refuse. Writing the marks directly also means
// that no bomb goes off and no group is reported as matched.
void Board::refresh() {
    ++reshuffles;
    for (const CellPos cell : items.cells()) {
        items.at(cell).isEliminated = true;
        items.at(cell).lockCount = 0;
        spriteAt(cell).showLock(0);
        spriteAt(cell).fadeFrom(boardTime());
    }
    changeState(GAMESTATE_ELIMINATING);
}

void Board::changeItem(CellPos cell, const std::string& category) {
    if (!items.getItem(cell)) return;
    Tile& tile = items.at(cell);
    tile.category = category;
    // A cell that was already cleared comes back into play with the new category; its lock, if it
    // has one, stays.
    tile.isEliminated = false;
    spriteAt(cell).change(tile);
    spriteAt(cell).slideFrom(restOf(cell));
    showEffect(cell, "electric_in");
    notify({.phase = BoardPhase::ItemChanged, .ge = *this, .newCategory = category});
}

bool Board::changeRandomBomb() {
    if (!options.extramatch) return false;
    const auto cell = items.drawOpenCell(random);
    if (!cell) return false;
    const std::array bombs{options.b1, options.b2, options.b3};
    changeItem(*cell, random.pick(bombs));
    return true;
}

bool Board::lock(CellPos cell, int amount) {
    if (!items.lock(cell, amount)) return false;
    spriteAt(cell).showLock(items.at(cell).lockCount);
    showEffect(cell, "electric_in");
    return true;
}

void Board::lockWith(std::string_view category, int count, int amount) {
    for (const CellPos cell : items.drawOfCategory(category, count, random)) {
        lock(cell, amount);
    }
}

void Board::unlock(int count) {
    for (const CellPos cell : items.drawLocked(count, random)) {
        setLock(cell, 0);
    }
}

void Board::decLock() {
    for (const CellPos cell : items.cells()) {
        if (items.isLocked(cell)) setLock(cell, items.at(cell).lockCount - 1);
    }
}

void Board::setLock(CellPos cell, int lockCount) {
    items.at(cell).lockCount = lockCount;
    spriteAt(cell).showLock(lockCount);
    // Only the last level pops: going from 2 to 1 just redraws the lock, going from 1 to 0 also
    // plays the effect.
    if (lockCount == 0) showEffect(cell, "clear_pop");
}

void Board::showEffect(CellPos cell, const std::string& animation) {
    addSprite(spriteAt(cell).localToContent(), animation);
}

void Board::addSprite(Point point, const std::string& animation, double degrees) {
    ASprite& effect = playOnce(core, display.stage(), art.sprites, {animation, point});
    effect.setScale(EFFECT_SCALE);
    effect.rotation = degrees;
}

}  // namespace velmora
