/*
 * Ranks the open hints in one pass by how well they charge the player's skills, and draws one of
 * the best at random.
 */
#include "duel/automatic_move.h"

#include "platform/random.h"

namespace velmora {

namespace {
constexpr int BOMB_SCORE = 3;
}  // namespace

int scoreOf(const Hint& hint, const SkillSet& playerSkills) {
    if (hint.style == HintStyle::Bomb) return BOMB_SCORE;
    const std::optional<Stat> stat = statOfCategory(hint.category);
    if (!stat) return 0;
    int score = 0;
    for (const SkillRec& each : playerSkills) {
        if (each.skill.match_item != stat) continue;
        // Two skills on one stat, one of them a damage skill, make 2 + 1 = 3, which ties with a
        // bomb.
        score += each.skill.effect == SkillDefinition::Effect::Damage ? 2 : 1;
    }
    return score;
}

std::optional<Hint> chooseAutomaticMove(const std::vector<Hint>& hints, const SkillSet& playerSkills,
                                        Random& random) {
    std::vector<Hint> best;
    int bestScore = 0;
    for (const Hint& hint : hints) {
        if (hint.isLocked) continue;
        const int score = scoreOf(hint, playerSkills);
        // The empty check lets the first open hint in even at a score of 0, so a line that feeds
        // no skill can still be chosen.
        if (best.empty() || score > bestScore) {
            best = {hint};
            bestScore = score;
        } else if (score == bestScore) {
            best.push_back(hint);
        }
    }
    if (best.empty()) return std::nullopt;
    return random.pick(best);
}

}  // namespace velmora
