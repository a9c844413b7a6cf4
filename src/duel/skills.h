#pragma once

#include "duel/fighter.h"
#include "game/definitions.h"
#include "game/table.h"

namespace velmora {

class Random;

enum class SkillState { Ready = 1, ShowingName, Animating, Applied, Idle };

/// A fighter's own copy of a skill, with what the current turn has done to it.
struct SkillRec {
    SkillDefinition skill;
    SkillState state = SkillState::Idle;
    int count = 0;  ///< Cells matched for it this turn.
    int order = 1;  ///< Lower ones are cast first.

    const std::string& id() const { return skill.id; }
    bool isCharged() const { return state != SkillState::Idle; }
};

/// A fighter's skills: one for each skill that its mushrooms name, in their order, and then wither.
using SkillSet = std::vector<SkillRec>;

/// Unknown mushrooms and skills add nothing; a table without wither leaves it out.
SkillSet allocateSkill(const Table<ItemDefinition>& itemsData, const Table<SkillDefinition>& skillData,
                       const IdList& mushrooms);

/// The stat that each tile category feeds; none for a bomb.
std::optional<Stat> statOfCategory(std::string_view category);

/// Cells matched in one move, by tile category.
using MatchedItems = std::map<std::string, int, std::less<>>;

/// Charges the skills that the matched cells feed, however few there were.
void chargeSkills(SkillSet& skills, const MatchedItems& matched);
/// Every move and every time-out charges the caster's wither once.
void chargeWither(SkillSet& skills);
/// A new turn: nothing is charged with any cell.
void clearCounts(SkillSet& skills);
/// The next skill to cast; none once either fighter is down.
SkillRec* getCurrentSpell(SkillSet& skills, const Fighter& one, const Fighter& other);

/// A floating label that reports an effect.
struct EffectLabel {
    enum class Kind { Miss, Critical, Damage, Raised, Lowered };

    Kind kind;
    bool overSource = false;  ///< Else over the fighter acted on.
    int dir = 1;              ///< Which way it drifts: 1 rightward.
    double amount = 0;
    std::optional<Stat> stat;  ///< For a raised or lowered stat.
};

/// Locks to lay on the board.
struct LockOrder {
    std::string category;
    int count = 0;
    int levels = 0;
};

/// What a cast did, for the scene to show.
struct SpellOutcome {
    bool applied = false;  ///< False when too few cells charged it.
    std::vector<EffectLabel> labels;
    std::optional<LockOrder> lock;
};

/// What casting needs of the world outside the two fighters.
struct CastingRules {
    Random& random;
    bool testMode = false;
};

/// Applies one skill: `target` is the opponent for a skill aimed at it, and else the caster itself.
SpellOutcome calculateSpell(Fighter& source, Fighter& target, const SkillRec& skill,
                            const CastingRules& rules);

/// The damage of a skill before chance, defence and test mode.
double baseDamage(const Fighter& source, const SkillRec& skill);
/// Damage after the target's defence: never below 1.
int afterDefence(double damage, const std::string& style, const Fighter& target);
/// In percent, as a roll from 1 to 100 must reach it.
int criticalChance(const Fighter& source);
int missChance(const Fighter& target);

}  // namespace velmora
