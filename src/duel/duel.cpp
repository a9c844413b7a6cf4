/*
 * Resets both sides' counts as a turn begins, routes each cast from the caster to the skill's
 * target, and hands the turn over in the judging.
 */
#include "duel/duel.h"

namespace velmora {

Duel::Duel(Fighter player, Fighter rival, SkillSet playerSkills, SkillSet rivalSkills)
    : player(std::move(player)),
      rival(std::move(rival)),
      playerSkills(std::move(playerSkills)),
      rivalSkills(std::move(rivalSkills)) {}

void Duel::beginTurn() {
    clearCounts(playerSkills);
    clearCounts(rivalSkills);
}

SpellOutcome Duel::cast(const SkillRec& skill, const CastingRules& rules) {
    return calculateSpell(caster(), targetOf(skill), skill, rules);
}

Duel::Verdict Duel::judge() {
    if (player.isDown()) return Verdict::Lost;
    if (rival.isDown()) return Verdict::Won;
    // Each call that finds both fighters standing flips the side, so judge once a turn, after the
    // last cast.
    attacker = isPlayersTurn() ? Side::Right : Side::Left;
    return Verdict::Going;
}

}  // namespace velmora
