#pragma once

#include "screens/boards/goals.h"
#include "screens/boards/item_bar.h"
#include "screens/screen.h"

namespace velmora {

/// A board with a number of moves: to reach goals for a production, or to gather a new sporeling's stats.
/// Its parameters are a `MatchRec`, which it hands on to its overlays and to the result scenes.
class LevelBoardScene final : public Screen {
public:
    using Screen::Screen;

    /// Null unless a level board is the current scene.
    static LevelBoardScene* current(const Scenes& scenes) {
        return dynamic_cast<LevelBoardScene*>(scenes.current());
    }

    const MatchRec& record() const { return options; }
    void startGame();
    void resumeGame() { ge->resume(); }

private:
    void create() override;
    void show(Phase phase) override;
    bool acceptsActions() const override { return !ge->isDisabled(); }

    void adjustRecord();
    void setUpStats();
    void bindButtons();
    void setRoundLeft(int moves);

    void onBoardEvent(const BoardEvent& event);
    void collect(const TileGroup& tiles);
    void advance(Goal& goal, const TileGroup& tiles);
    void updateMushroomProperties();
    void endMove();
    void checkSucc();
    void checkFailed();
    void finishGame();

    MatchRec options;
    Handle<Board> ge;
    Handle<ItemBar> itemBar;
    std::vector<Goal> goals;
    /// Tiles matched, by category; in collect mode on top of the starting stats.
    std::map<std::string, double> collections;
    int roundLeft = 0;
    bool gameFinished = false;
    bool bombDispeared = false;  ///< A bomb has been made on this board.
};

}  // namespace velmora
