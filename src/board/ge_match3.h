#pragma once

#include "board/board_event.h"
#include "board/board_tile.h"
#include "board/bombs.h"
#include "board/hints.h"

namespace velmora {

/// What a board is drawn with, apart from the background that its record names.
struct BoardArt {
    SpriteDataPtr sprites;  ///< The tiles, bombs, locks and effects.
    Picture glow;
};

/// The match-3 board: it plays the grid's rules out in time, and tells one listener of every step. Goals,
/// moves and turns are its scene's. Its origin is the top-left corner of its background.
///
/// A scene calls `init` and `pause`, then `go` once, and `resume` when the player is to move.
class Board : public Group {
public:
    /// Seeds the game's generator with the record's seed. Nothing is shown until `init`.
    Board(Display& display, Core& core, BoardArt art, MatchRec options, BoardListener listener = {});

    const MatchRec options;

    /// Draws the tiles, which wait unseen above their cells.
    void init();
    /// Puts the middle of the background on the origin of the group that holds the board.
    void centreOnParent();
    void go() { changeState(GAMESTATE_REALIGN); }
    /// Takes away all that `init` made. Removing the board does that too.
    void clear();

    /// Only touches are held back; cascades go on.
    void pause() { disabled = true; }
    void resume() { disabled = false; }
    bool isDisabled() const { return disabled; }

    GameState state() const { return current; }
    const Grid& grid() const { return items; }
    std::optional<CellPos> selected() const { return selection; }
    /// Null outside the grid and on a blocked cell.
    BoardTile* getItem(CellPos cell) const { return items.getItem(cell) ? &spriteAt(cell) : nullptr; }
    bool isBlock(CellPos cell) const { return items.isBlock(cell); }
    bool isLocked(CellPos cell) const { return items.isLocked(cell); }
    /// The middle of a cell, in content coordinates.
    Point screenPosition(CellPos cell) const { return localToContent(restOf(cell)); }

    /// Makes a move, which is undone if it gives no line. False when either cell is blocked or locked.
    /// The caller passes neighbours, in `GAMESTATE_NORMAL`.
    bool switchTiles(CellPos first, CellPos second, bool back = false);
    /// Clears a tile, which starts to fade after `delay`; a bomb sets off its chain. False when refused.
    bool eliminate(CellPos cell, const std::string& effect = "clear_pop", Millis delay = {});
    /// Clears every tile with its lock, unreported, and so fills the board anew.
    void refresh();
    /// Gives an open cell's tile another category where it lies.
    void changeItem(CellPos cell, const std::string& category);
    /// False when bombs are off.
    bool changeRandomBomb();
    const std::string& getRandomCategory();

    /// False for a cell that holds no tile to lock.
    bool lock(CellPos cell, int amount = 1);
    /// These take up to `count` tiles at random, or `Grid::ALL`.
    void lockWith(std::string_view category, int count, int amount = 1);
    void unlock(int count);
    /// Lowers every lock by one level, as each rest of the board does.
    void decLock();

    std::vector<Hint> getHint() const { return velmora::getHint(items, options); }
    /// Lights a cell until the board is next touched.
    void glow(CellPos cell);
    void hideGlow();
    std::optional<CellPos> glowing() const { return glowCell; }

    /// Plays an effect once, above the whole scene, at a point in content coordinates.
    void addSprite(Point point, const std::string& animation, double degrees = 0);

private:
    Point restOf(CellPos cell) const;
    BoardTile& spriteAt(CellPos cell) const { return *sprites[items.indexOf(cell)]; }
    void addTile(CellPos cell);
    void notify(const BoardEvent& event) const;
    void reportMatched(TileGroup group);
    void changeState(GameState next);

    // The frame step.
    Millis boardTime() const { return enterFrameTask.getTotalTime(); }
    void enterFrame();
    void realign();
    void matchLines();
    void clearGroup(const TileGroup& group);
    void comeToRest();
    /// Stops a board that no reshuffle gives a move, and says so.
    void giveUp();
    void fadeCleared();
    void fallAndRefill();
    void pulseGlow();

    // Touches.
    void onBGTouch(const TouchEvent& event);
    CellPos cellUnder(Point point) const;
    void touchBegan(CellPos cell);
    void tapBomb(CellPos cell);
    void dropSelection();

    // Single cells.
    void explodeCell(CellPos cell, Millis delay);
    void setLock(CellPos cell, int lockCount);
    void showEffect(CellPos cell, const std::string& animation);

    Core& core;
    Random& random;
    BoardArt art;
    BoardListener listener;
    /// From `init` to `clear`.
    Lifetime work = lifetime.child();
    Task enterFrameTask;

    Grid items;
    GameState current = GAMESTATE_NAN;
    bool disabled = false;
    bool inited = false;  ///< It has been still once since `go`.
    int reshuffles = 0;   ///< Since it was last still.
    std::optional<CellPos> selection;
    /// The last swap, until matching has decided on it.
    std::optional<std::pair<CellPos, CellPos>> switchItems;
    std::optional<Axis> lastSwitchDir;

    std::vector<BoardTile*> sprites;  ///< In the order of the grid's cells.
    Handle<Image> bg;
    Handle<Image> glowSprite;
    Handle<ASprite> selectedSprite;
    std::optional<CellPos> glowCell;
    bool glowRises = true;
};

}  // namespace velmora
