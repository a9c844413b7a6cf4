#pragma once

#include "game/match_rec.h"
#include "screens/screen.h"

namespace velmora {

/// Says how many moves a level board allows, and starts it on closing: by way of the tutorial, the first
/// time.
class BoardStartOverlay : public Overlay {
public:
    using Overlay::Overlay;

protected:
    void present(const std::string& file);

private:
    void hide(Phase phase) override;
};

/// "pop_match_goal": the start of a production's board, with its goals.
class MatchGoalOverlay final : public BoardStartOverlay {
public:
    using BoardStartOverlay::BoardStartOverlay;

private:
    void create() override;
};

/// "pop_match_collection_goal": the start of a board that gathers a sporeling's stats.
class CollectionGoalOverlay final : public BoardStartOverlay {
public:
    using BoardStartOverlay::BoardStartOverlay;

private:
    void create() override;
};

}  // namespace velmora
