#pragma once

#include "duel/skills.h"

namespace velmora {

/// Who moves and casts: the player on the left, the rival on the right.
enum class Side { Left, Right };

/// The rules of one duel's turns, without the board or the pictures: the two fighters and their skills,
/// whose turn it is, and what the current move has charged.
class Duel {
public:
    enum class Verdict { Going, Lost, Won };

    Duel(Fighter player, Fighter rival, SkillSet playerSkills, SkillSet rivalSkills);

    Fighter player;
    Fighter rival;
    SkillSet playerSkills;
    SkillSet rivalSkills;
    Side attacker = Side::Left;

    bool isPlayersTurn() const { return attacker == Side::Left; }
    Fighter& caster() { return isPlayersTurn() ? player : rival; }
    Fighter& defender() { return isPlayersTurn() ? rival : player; }
    SkillSet& casterSkills() { return isPlayersTurn() ? playerSkills : rivalSkills; }
    /// The fighter that a skill of the caster acts on.
    Fighter& targetOf(const SkillRec& skill) { return skill.skill.targetsOpponent() ? defender() : caster(); }

    /// A turn begins: no skill of either side holds a cell.
    void beginTurn();
    /// A move begins: nothing is matched yet.
    void beginMove() { matched.clear(); }
    void addMatched(const std::string& category, int cells) { matched[category] += cells; }
    /// The move has ended: its cells charge the caster's skills.
    void endMove() { chargeSkills(casterSkills(), matched); }
    /// The move was made, or its time ran out.
    void chargeWither() { velmora::chargeWither(casterSkills()); }

    SkillRec* currentSpell() { return getCurrentSpell(casterSkills(), player, rival); }
    SpellOutcome cast(const SkillRec& skill, const CastingRules& rules);
    /// After the casting: the player's health is judged first. A duel that goes on passes the turn.
    Verdict judge();

private:
    MatchedItems matched;
};

}  // namespace velmora
