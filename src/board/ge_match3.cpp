// The board's life and its frame step. Touches and single cells have files of their own.
#include "board/ge_match3.h"

#include <fmt/format.h>

#include <utility>

#include "board/gravity.h"
#include "core/core.h"

namespace velmora {

namespace {

constexpr std::string_view BLOCKED_CATEGORY = "nan";
/// The opening drop runs from the bottom-right cell, this much later for each column and row.
constexpr Millis DROP_STAGGER = 50ms;
constexpr double GLOW_SCALE = 1.25;
constexpr double GLOW_STEP = 0.01;
/// A fill without a move is rare; this many in a row come from a description that can never have one.
constexpr int MOST_RESHUFFLES = 10;

}  // namespace

Board::Board(Display& display, Core& core, BoardArt art, MatchRec record, BoardListener listener)
    : Group(display),
      options(std::move(record)),
      core(core),
      random(core.engine.random),
      art(std::move(art)),
      listener(std::move(listener)) {
    random.seed(options.seed);
}

void Board::init() {
    // Starting from an empty board lets init run again without a second frame task or a second set
    // of sprites.
    clear();
    enterFrameTask = core.te.addTask(
        work, {.name = "match3_enterframe", .loop = TaskSpec::FOREVER, .onEnded = [this] { enterFrame(); }});

    bg = add<Image>(core.mgr_res.picture("images/" + options.bg));
    bg->setAnchorPoint(0, 0);
    bg->onTouch = [this](const TouchEvent& event) {
        onBGTouch(event);
        return true;
    };

    glowSprite = add<Image>(art.glow);
    glowSprite->setScale(GLOW_SCALE);
    hideGlow();

    items = Grid(options.w, options.h, options.block);
    for (const CellPos cell : items.cells()) {
        addTile(cell);
    }

    selectedSprite = playLooping(core, *this, art.sprites, {"selected"});
    selectedSprite->setScale(options.itemScale);
    dropSelection();
    changeState(GAMESTATE_NAN);
}

void Board::addTile(CellPos cell) {
    Tile& tile = items.at(cell);
    // A category is drawn for blocked cells too, so skipping the draw there would change the tiles
    // that a seed gives.
    tile.category = getRandomCategory();
    if (tile.isBlock) tile.category = BLOCKED_CATEGORY;

    auto& sprite = add<BoardTile>(core, art.sprites, restOf(cell), options.itemScale);
    sprite.change(tile);
    // An alpha of 0 hides the tile until its slide begins. On an 8x8 board cell (8, 8) starts at
    // once and cell (1, 1) after 14 steps, or 700 ms.
    sprite.slideFrom(sprite.rest - Point{0, cell.x * options.itemHeight}, 0,
                     DROP_STAGGER * (options.w - cell.x + options.h - cell.y));
    // spriteAt finds a sprite by its cell's index, so sprites must be added in the order of the
    // grid's cells.
    sprites.push_back(&sprite);
}

void Board::centreOnParent() {
    if (bg) moveTo({-bg->width() / 2, -bg->height() / 2});
}

void Board::clear() {
    // The frame task belongs to the old lifetime and ends with it, so no step runs on the emptied
    // grid.
    work = lifetime.child();
    removeChildren();
    sprites.clear();
    items = Grid();
    switchItems.reset();
    dropSelection();
    hideGlow();
}

const std::string& Board::getRandomCategory() {
    return random.pick(options.categories);
}

// Cells count from 1, hence the half: with a width of 40 and an offx of 10, column 1 has its
// middle at 30.
Point Board::restOf(CellPos cell) const {
    return {(cell.x - 0.5) * options.itemWidth + options.offx,
            (cell.y - 0.5) * options.itemHeight + options.offy};
}

void Board::notify(const BoardEvent& event) const {
    if (listener) listener(event);
}

void Board::reportMatched(TileGroup group) {
    notify({.phase = BoardPhase::Matched, .ge = *this, .items = std::move(group)});
}

void Board::changeState(GameState next) {
    if (next == current) return;
    // The listener hears of the change while state() still gives the old value. On coming to rest
    // it also sees the locks before decLock lowers them.
    notify({.phase = BoardPhase::StateChanged, .ge = *this, .state = next, .lastState = current});
    current = next;
    if (current != GAMESTATE_NORMAL) return;
    reshuffles = 0;
    decLock();
}

// One state is handled per frame, so a change made in a step takes effect on the next frame. The
// glow pulses in every state.
void Board::enterFrame() {
    switch (current) {
        case GAMESTATE_NAN:
        case GAMESTATE_NORMAL:
            break;
        case GAMESTATE_REALIGN:
            realign();
            break;
        case GAMESTATE_MATCHING:
            matchLines();
            break;
        case GAMESTATE_ELIMINATING:
            fadeCleared();
            break;
        case GAMESTATE_ELIMINATED:
            fallAndRefill();
            break;
    }
    pulseGlow();
}

void Board::realign() {
    const Millis now = boardTime();
    bool still = true;
    for (BoardTile* sprite : sprites) {
        // Every sprite must take its step, so the loop does not stop at the first one still
        // moving.
        still &= sprite->stepSlide(now);
    }
    if (still) changeState(GAMESTATE_MATCHING);
}

void Board::matchLines() {
    // All groups are found before any is cleared, since clearing changes the tiles that the search
    // reads.
    const std::vector<TileGroup> groups = findGroups(items);
    // The swap is judged once only. If it made a line it is forgotten here, so a later cascade
    // that ends without lines cannot undo it.
    const auto swap = std::exchange(switchItems, std::nullopt);
    for (const TileGroup& group : groups) {
        clearGroup(group);
    }
    if (!groups.empty()) return;

    if (swap) {
        switchTiles(swap->second, swap->first, true);
    } else {
        comeToRest();
    }
}

void Board::clearGroup(const TileGroup& group) {
    for (const CellPos cell : group.cells) {
        eliminate(cell);
    }
    if (const auto bomb = bombFor(options, group, lastSwitchDir)) {
        // This follows the loop because the bomb takes a cell that the loop has cleared. The group
        // must not be empty, as front() is evaluated even when there is a centre.
        changeItem(group.center.value_or(group.cells.front()), *bomb);
    }
    reportMatched(group);
}

void Board::comeToRest() {
    if (!getHint().empty()) {
        // The first time, this only sets the flag and the state stays at matching, so the opening
        // rest comes one frame later.
        if (std::exchange(inited, true)) changeState(GAMESTATE_NORMAL);
    } else if (reshuffles < MOST_RESHUFFLES) {
        // The state does not change here, so the search runs again on the next frame.
        notify({.phase = BoardPhase::NoMoreMove, .ge = *this});
    } else {
        giveUp();
    }
}

void Board::giveUp() {
    core.log.error({"The board can never come to rest: no move after", MOST_RESHUFFLES,
                    "reshuffles in a row on", fmt::format("{}x{}", options.w, options.h), "with",
                    options.categories.size(), "kinds of tile and", options.block.size(), "blocked cells"});
    pause();
    // The frame step does nothing in this state, which is why the notice below goes out once.
    changeState(GAMESTATE_NAN);
    notify({.phase = BoardPhase::Unsettled, .ge = *this});
}

void Board::fadeCleared() {
    const Millis now = boardTime();
    bool gone = true;
    for (const CellPos cell : items.cells()) {
        // The stage lasts until the slowest tile has gone, including those that a bomb's chain
        // delays.
        if (items.at(cell).isEliminated) gone &= spriteAt(cell).stepFade(now);
    }
    if (!gone) return;
    changeState(GAMESTATE_ELIMINATED);
    dropSelection();
}

void Board::fallAndRefill() {
    // The grid has already changed when the moves are read. Each sprite stays with its cell, so
    // the one at the destination takes the tile's look and slides in from the source.
    for (const auto& [from, to] : applyGravity(items)) {
        spriteAt(to).change(items.at(to));
        spriteAt(to).slideFrom(restOf(from));
    }
    for (const CellPos cell : items.cells()) {
        Tile& tile = items.at(cell);
        if (!tile.isEliminated) continue;
        // A fresh tile drops the cleared mark and all else the old one held, but whether the cell
        // is blocked must be kept.
        tile = {.category = getRandomCategory(), .isBlock = tile.isBlock};
        spriteAt(cell).change(tile);
        // Row 0 lies just above the grid, so all the new tiles of a column start from the same
        // point, unseen.
        spriteAt(cell).slideFrom(restOf({cell.x, 0}), 0);
    }
    changeState(GAMESTATE_REALIGN);
}

void Board::glow(CellPos cell) {
    if (!glowSprite) return;
    // Set only when the sprite exists, and reset by clear; pulseGlow relies on this when it uses
    // the sprite unchecked.
    glowCell = cell;
    glowRises = true;
    glowSprite->moveTo(restOf(cell));
    glowSprite->alpha = 0;
    glowSprite->isVisible = true;
}

void Board::hideGlow() {
    glowCell.reset();
    if (glowSprite) glowSprite->isVisible = false;
}

void Board::pulseGlow() {
    if (!glowCell) return;
    double& strength = glowSprite->alpha;
    // A rise takes about 100 frames, and so does a fall. The clamp lands on exactly 0 or 1, so the
    // test for turning round can compare for equality.
    strength = std::clamp(strength + (glowRises ? GLOW_STEP : -GLOW_STEP), 0.0, 1.0);
    if (strength == 0 || strength == 1) glowRises = !glowRises;
}

}  // namespace velmora
