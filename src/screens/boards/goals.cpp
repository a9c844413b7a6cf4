/*
 * Turns a match record into goals, shows them on the layout's panels and eases a lost record for a
 * retry. Target, category and panel belong together by index, and `panelId` carries that link on
 * to the later updates of the count.
 */
#include "screens/boards/goals.h"

#include <fmt/format.h>

#include "platform/random.h"
#include "ui/tui_text.h"
#include "widgets/sprites.h"

namespace velmora {

namespace {

constexpr std::array PANEL_IDS{"layerS1", "layerS2"};
/// Puts the first panel in the middle.
constexpr double LONE_GOAL_X = -30;

constexpr double RETRY_MOVES_SHARE = 1.25;
constexpr double RETRY_GOAL_SHARE = 0.75;
constexpr int SMALLEST_RETRY_GOAL = 3;

}  // namespace

void Goal::showCount(TuiObject& layout) const {
    // The surplus is not shown: 12 collected of 10 reads "10/10".
    layout.group(panelId).label("lblValue").setText(fmt::format("{}/{}", std::min(count, target), target));
}

std::vector<Goal> goalsOf(const MatchRec& record) {
    const std::array targets{record.req_s1, record.req_s2};
    std::vector<Goal> goals;
    for (std::size_t i = 0; i < std::min(targets.size(), record.categories.size()); ++i) {
        // An unset target leaves a gap and does not move the next one up: a record with only
        // `req_s2` uses the second category and "layerS2".
        if (targets[i]) goals.push_back({record.categories[i], *targets[i], PANEL_IDS[i]});
    }
    return goals;
}

void showGoals(TuiObject& layout, const Sprites& sprites, const std::vector<Goal>& goals) {
    for (const char* id : PANEL_IDS) {
        layout.group(id).isVisible = false;
    }
    for (const Goal& goal : goals) {
        TuiObject& panel = layout.group(goal.panelId);
        panel.isVisible = true;
        if (goals.size() == 1) panel.x = LONE_GOAL_X;
        sprites.newItemSprite(panel, goal.category).moveTo(panel.box().centre());
        goal.showCount(layout);
    }
}

MatchRec easedForRetry(MatchRec lost, Random& random) {
    lost.seed = random.between(1, MatchRec::MAX_SEED);
    // Rounded down: 20 moves become 25, and 21 become 26.
    lost.rounds = toInt(std::floor(lost.rounds * RETRY_MOVES_SHARE));
    for (std::optional<int>* target : {&lost.req_s1, &lost.req_s2}) {
        // A goal of 10 drops to 7, while one of 3 would drop to 2 and is held at 3. An unset goal
        // stays unset.
        if (*target) *target = std::max(SMALLEST_RETRY_GOAL, toInt(std::floor(**target * RETRY_GOAL_SHARE)));
    }
    return lost;
}

}  // namespace velmora
