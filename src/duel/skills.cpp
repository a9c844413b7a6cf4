/*
 * Turns matched cells into charges on a side's skills, and charges into changes of the fighters'
 * stats. `allocateSkill` builds the set; `chargeSkills` and `chargeWither` then mark skills ready,
 * `getCurrentSpell` picks the next one by order, and `calculateSpell` applies it. Casting takes
 * the skill as const and leaves its state alone, so the same skill is picked again until its state
 * goes back to `Idle`.
 */
#include "duel/skills.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"

namespace velmora {

namespace {

// Chances are in percent. At 0.3 a point, 100 points of `Agi` reach the critical cap of 30, and 67
// of `Spd` reach the miss cap of 20.
constexpr double CRITICAL_CAP = 30;
constexpr double MISS_CAP = 20;
constexpr double CHANCE_PER_POINT = 0.3;
constexpr double DEFENCE_PER_POINT = 0.2;
constexpr double SINGLE_DEFENCE_PER_POINT = 0.5;
constexpr int TEST_DAMAGE_TO_RIVAL = 1000;
constexpr int TEST_DAMAGE_TO_PLAYER = 1;
constexpr int ORDER_OF_WITHER = 2;

bool rolls(Random& random, int chance) {
    // The roll is at least 1, so a chance of 0 never passes.
    return random.between(1, 100) <= chance;
}

void applyDamage(Fighter& source, Fighter& target, const SkillRec& rec, const CastingRules& rules,
                 SpellOutcome& outcome) {
    const SkillDefinition& skill = rec.skill;
    // Both rolls are drawn whatever follows, so that the chances of later casts stay the same.
    bool critical = rolls(rules.random, criticalChance(source));
    bool miss = rolls(rules.random, missChance(target));
    double damage = afterDefence(baseDamage(source, rec), skill.style, target);
    // A base value below 1 is a share of the target's maximum health: 0.25 against a `maxhp` of
    // 200 takes 50. The cell count, the defence and both rolls then have no say.
    if (skill.basal_value < 1) {
        damage = std::floor(skill.basal_value * target.maxhp);
        critical = false;
        miss = false;
    }
    // This replaces the amount but not the rolls: a critical hit still doubles 1000 to 2000, and a
    // miss still deals nothing.
    if (rules.testMode) damage = target.isPlayer ? TEST_DAMAGE_TO_PLAYER : TEST_DAMAGE_TO_RIVAL;

    const int dir = source.isPlayer ? 1 : -1;
    if (miss) {
        outcome.labels.push_back({.kind = EffectLabel::Kind::Miss, .dir = dir});
        return;
    }
    if (critical) {
        damage *= 2;
        // Drifts against the damage label, so that the two part.
        outcome.labels.push_back({.kind = EffectLabel::Kind::Critical, .dir = -dir});
    }
    outcome.labels.push_back({.kind = EffectLabel::Kind::Damage, .dir = dir, .amount = damage});
    // Health stops at 0, while the label above reports the whole damage, even beyond the health
    // that was left.
    target.stats[Stat::Hp] = std::max(0.0, target.hp() - damage);
}

}  // namespace

SkillSet allocateSkill(const Table<ItemDefinition>& itemsData, const Table<SkillDefinition>& skillData,
                       const IdList& mushrooms) {
    SkillSet skills;
    for (const SkillDefinition* skill : skillsOf(itemsData, skillData, mushrooms)) {
        // Wither is held back here and added once after the loop, so a mushroom that names it
        // cannot give the fighter a second one.
        if (skill->id != SkillDefinition::WITHER) skills.push_back({.skill = *skill});
    }
    if (const SkillDefinition* wither = skillData.find(SkillDefinition::WITHER)) {
        skills.push_back({.skill = *wither, .order = ORDER_OF_WITHER});
    }
    return skills;
}

std::optional<Stat> statOfCategory(std::string_view category) {
    for (const Stat stat : TILE_STATS) {
        if (categoryOfStat(stat) == category) return stat;
    }
    return std::nullopt;
}

void chargeSkills(SkillSet& skills, const MatchedItems& matched) {
    for (const auto& [category, cells] : matched) {
        const std::optional<Stat> stat = statOfCategory(category);
        if (!stat) continue;
        for (SkillRec& each : skills) {
            // Wither is told by its order and passed over even if its `match_item` fits; only
            // `chargeWither` charges it.
            if (each.order == ORDER_OF_WITHER || each.skill.match_item != stat) continue;
            each.state = SkillState::Ready;
            // Counts add up over the moves of a turn: 3 cells and then 4 make 7. Charging the same
            // move twice would count its cells twice.
            each.count += cells;
        }
    }
}

void chargeWither(SkillSet& skills) {
    for (SkillRec& each : skills) {
        if (each.id() != SkillDefinition::WITHER) continue;
        each.state = SkillState::Ready;
        // Set rather than added, so charging it again in the same turn leaves the count at 1.
        each.count = 1;
    }
}

void clearCounts(SkillSet& skills) {
    for (SkillRec& each : skills)
        each.count = 0;
}

SkillRec* getCurrentSpell(SkillSet& skills, const Fighter& one, const Fighter& other) {
    if (one.isDown() || other.isDown()) return nullptr;
    SkillRec* next = nullptr;
    for (SkillRec& each : skills) {
        // The strict comparison keeps the earlier skill of the set when orders are equal. The
        // pointer leads into `skills`, so it holds only while that vector is not resized.
        if (each.isCharged() && (!next || each.order < next->order)) next = &each;
    }
    return next;
}

double baseDamage(const Fighter& source, const SkillRec& rec) {
    // With a base value of 10, 4 cells and a bonus of 5, this gives 45.
    return rec.skill.basal_value * rec.count + statBonus(rec.skill, source.stats);
}

int afterDefence(double damage, const std::string& style, const Fighter& target) {
    const Stats& stats = target.stats;
    // A skill without a style meets a fifth of `Ord` and `Chs` together: 20 and 30 stop 10. The
    // style "order" meets half of `Con`, and any other style half of `Def`.
    double defence = (stats[Stat::Ord] + stats[Stat::Chs]) * DEFENCE_PER_POINT;
    if (style == "order") {
        defence = stats[Stat::Con] * SINGLE_DEFENCE_PER_POINT;
    } else if (!style.empty()) {
        defence = stats[Stat::Def] * SINGLE_DEFENCE_PER_POINT;
    }
    // Rounded down before the floor of 1 applies: 45.5 damage against a defence of 20 leaves 25,
    // and against 60 it leaves 1.
    return static_cast<int>(std::max(1.0, std::floor(damage - defence)));
}

int criticalChance(const Fighter& source) {
    return static_cast<int>(std::min(CRITICAL_CAP, source.stats[Stat::Agi] * CHANCE_PER_POINT));
}

int missChance(const Fighter& target) {
    return static_cast<int>(std::min(MISS_CAP, target.stats[Stat::Spd] * CHANCE_PER_POINT));
}

SpellOutcome calculateSpell(Fighter& source, Fighter& target, const SkillRec& rec,
                            const CastingRules& rules) {
    SpellOutcome outcome;
    const SkillDefinition& skill = rec.skill;
    // Too few cells end the cast here, before any roll is drawn or stat touched.
    if (rec.count < skill.match_min) return outcome;
    outcome.applied = true;
    const double amount = skill.basal_value * rec.count;
    switch (skill.effect) {
        case SkillDefinition::Effect::Damage:
            applyDamage(source, target, rec, rules, outcome);
            break;
        case SkillDefinition::Effect::Inc:
            if (!skill.extra) break;
            source.stats[*skill.extra] += amount;
            // Only hit points have a ceiling; other stats may grow past their starting values. The
            // label tells the full amount, even where the ceiling cut it.
            if (skill.extra == Stat::Hp) source.stats[Stat::Hp] = std::min(source.hp(), source.maxhp);
            outcome.labels.push_back({.kind = EffectLabel::Kind::Raised,
                                      .overSource = true,
                                      .amount = amount,
                                      .stat = skill.extra});
            break;
        case SkillDefinition::Effect::Dec:
            if (!skill.extra) break;
            target.stats[*skill.extra] = std::max(0.0, target.stats[*skill.extra] - amount);
            outcome.labels.push_back(
                {.kind = EffectLabel::Kind::Lowered, .amount = amount, .stat = skill.extra});
            break;
        case SkillDefinition::Effect::Lock:
            if (const auto category = skill.extra ? categoryOfStat(*skill.extra) : std::nullopt) {
                // Nothing changes on the fighters: the order carries the cell count as the number
                // of locks and the base value, without its fraction, as their levels.
                outcome.lock = LockOrder{*category, rec.count, static_cast<int>(skill.basal_value)};
            }
            break;
        case SkillDefinition::Effect::None:
            break;
    }
    return outcome;
}

}  // namespace velmora
