#pragma once

#include "game/match_rec.h"

namespace velmora {

class Sprites;
class TuiObject;

/// So many tiles of one category that a level board asks for.
struct Goal {
    std::string category;
    int target = 0;
    std::string panelId;  ///< The layout element that shows it.
    int count = 0;

    bool isReached() const { return count >= target; }
    /// Writes "3/10" on its panel.
    void showCount(TuiObject& layout) const;
};

/// The record's goals, of which there are at most two, with nothing collected.
std::vector<Goal> goalsOf(const MatchRec& record);

/// Fills the layout's "layerS1" and "layerS2", hiding a panel without a goal.
void showGoals(TuiObject& layout, const Sprites& sprites, const std::vector<Goal>& goals);

/// The board of a retry: another fill, more moves and smaller goals.
MatchRec easedForRetry(MatchRec lost, Random& random);

}  // namespace velmora
