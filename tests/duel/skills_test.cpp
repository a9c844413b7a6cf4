/*
 * Pins down the rules of skills in numbers: damage, critical hits and misses, changes of stats,
 * locks, the skill set a list of mushrooms gives, and the charging, casting and judging of a Duel.
 * The spell tests build two fighters, hand calculateSpell a skill whose count is already set, and
 * read the changed stats and the returned outcome. The Duel tests charge skills between beginMove
 * and endMove and then ask currentSpell for the next one to cast. The generators are seeded, so
 * the runs repeat.
 */
#include "duel/skills.h"

#include <gmock/gmock.h>

#include "duel/duel.h"
#include "platform/random.h"

namespace velmora {
namespace {

using Effect = SkillDefinition::Effect;

Fighter fighter(std::initializer_list<std::pair<Stat, double>> stats, double hp = 100, bool isPlayer = true) {
    Fighter made{.maxhp = hp, .isPlayer = isPlayer};
    // Set before the listed stats, so an Hp in the list would replace full health.
    made.stats[Stat::Hp] = hp;
    for (const auto& [stat, value] : stats)
        made.stats[stat] = value;
    return made;
}

// The count is preset, as if that many cells had been matched, and match_min of 1 lets a single
// cell be enough.
SkillRec damage(double basal, int count, std::optional<Stat> extra = {}, std::string style = "physical") {
    return {.skill = {.id = "hit",
                      .match_item = Stat::Str,
                      .match_min = 1,
                      .effect = Effect::Damage,
                      .basal_value = basal,
                      .extra = extra,
                      .style = std::move(style),
                      .target = "opponent"},
            .count = count};
}

struct DamageCase {
    std::string_view name;
    SkillRec skill;
    Fighter target;
    double expected;
};

TEST(SkillsTest, DamageAddsTheExtraPairAndTheTargetDefendsByStyle) {
    // No agility and no speed: neither a critical hit nor a miss.
    const Fighter caster = fighter({{Stat::Str, 10}, {Stat::Chs, 5}});
    // The first case is 4 * 3 = 12 plus 3, a fifth of 10 + 5. Def 4 then takes off 2, con 8 takes
    // off 4 while def 90 is ignored, and without a style 15 / 5 = 3 is taken off. For a share
    // neither cells, extra nor defence count: 0.04 * 60 = 2.4 becomes 2, and 0.01 * 60 = 0.6
    // becomes 0, below the minimum of 1 that holds for ordinary damage.
    const std::vector<DamageCase> cases{
        {"per cell, with str and its pair chs", damage(4, 3, Stat::Str), fighter({}), 15},
        {"physical: half of def", damage(4, 3, Stat::Str), fighter({{Stat::Def, 4}}), 13},
        {"order: half of con", damage(4, 3, Stat::Str, "order"), fighter({{Stat::Con, 8}, {Stat::Def, 90}}),
         11},
        {"no style: a fifth of ord and chs", damage(4, 3, Stat::Str, ""),
         fighter({{Stat::Ord, 10}, {Stat::Chs, 5}}), 12},
        {"rounded down", damage(2.5, 3), fighter({{Stat::Def, 1}}), 7},
        {"never below 1", damage(4, 3, Stat::Str), fighter({{Stat::Def, 100}}), 1},
        {"a share of the target's full health", damage(0.04, 9, Stat::Str), fighter({{Stat::Def, 100}}, 60),
         2},
        {"a share can round to 0", damage(0.01, 1), fighter({}, 60), 0},
    };
    for (const DamageCase& each : cases) {
        Random random(1);
        // calculateSpell changes the fighters it is given, so every case works on copies and
        // starts from full health.
        Fighter source = caster;
        Fighter target = each.target;
        const SpellOutcome outcome = calculateSpell(source, target, each.skill, {.random = random});
        EXPECT_EQ(target.maxhp - target.hp(), each.expected) << each.name;
        ASSERT_EQ(outcome.labels.size(), 1) << each.name;
        EXPECT_EQ(outcome.labels[0].kind, EffectLabel::Kind::Damage) << each.name;
    }
}

TEST(SkillsTest, ChancesAreWholePercentsWithCaps) {
    // The values fit 0.3 percent per point, rounded down: 15 gives 4.5, so 4, and 3 gives 0.9, so
    // 0. Speed 66 gives 19.8, so 19, while 67 gives 20.1 and meets the cap of 20.
    EXPECT_EQ(criticalChance(fighter({{Stat::Agi, 15}})), 4);
    EXPECT_EQ(criticalChance(fighter({{Stat::Agi, 3}})), 0);
    EXPECT_EQ(criticalChance(fighter({{Stat::Agi, 100}})), 30);
    EXPECT_EQ(criticalChance(fighter({{Stat::Agi, 500}})), 30);
    EXPECT_EQ(missChance(fighter({{Stat::Spd, 66}})), 19);
    EXPECT_EQ(missChance(fighter({{Stat::Spd, 67}})), 20);
    EXPECT_EQ(missChance(fighter({{Stat::Spd, 500}})), 20);
}

TEST(SkillsTest, BothRollsAreDrawnAndAMissBeatsACriticalHit) {
    Random random(7);
    int misses = 0;
    int criticals = 0;
    for (int cast = 0; cast < 2000; ++cast) {
        Fighter source = fighter({{Stat::Agi, 100}});
        Fighter target = fighter({{Stat::Spd, 67}}, 100, false);
        // A copy of the generator foretells the two rolls, critical first and miss second.
        Random expected = random;
        const bool critical = expected.between(1, 100) <= 30;
        const bool miss = expected.between(1, 100) <= 20;
        const SpellOutcome outcome = calculateSpell(source, target, damage(5, 2), {.random = random});
        // Equal next numbers show that the spell drew exactly as often as the copy, even where a
        // miss made the critical roll pointless.
        ASSERT_EQ(random.between(1, 1000), expected.between(1, 1000));

        std::vector<EffectLabel::Kind> kinds;
        for (const EffectLabel& label : outcome.labels)
            kinds.push_back(label.kind);
        if (miss) {
            EXPECT_THAT(kinds, testing::ElementsAre(EffectLabel::Kind::Miss));
            EXPECT_EQ(target.hp(), 100);
        } else if (critical) {
            EXPECT_THAT(kinds, testing::ElementsAre(EffectLabel::Kind::Critical, EffectLabel::Kind::Damage));
            // 5 * 2 = 10 is doubled to 20 by the critical hit.
            EXPECT_EQ(target.hp(), 80);
            // It drifts the other way from the number.
            EXPECT_EQ(outcome.labels[0].dir, -outcome.labels[1].dir);
        } else {
            EXPECT_EQ(target.hp(), 90);
        }
        misses += miss;
        criticals += critical && !miss;
    }
    // 20% of 2000 casts is 400. A critical hit counts when there is no miss, 30% of the other 80%,
    // which is 480. The margin of 80 is over four standard deviations.
    EXPECT_NEAR(misses, 400, 80);
    EXPECT_NEAR(criticals, 480, 80);
}

TEST(SkillsTest, TestModeHitsTheRivalHardAndThePlayerSoftly) {
    Random random(3);
    Fighter player = fighter({});
    Fighter rival = fighter({}, 5000, false);
    calculateSpell(player, rival, damage(1, 1), {.random = random, .testMode = true});
    calculateSpell(rival, player, damage(1, 1), {.random = random, .testMode = true});
    // An ordinary hit would be 1 * 1 = 1. Test mode takes 1000 off the rival, while the player
    // still loses 1.
    EXPECT_EQ(rival.hp(), 4000);
    EXPECT_EQ(player.hp(), 99);
}

TEST(SkillsTest, RaisingAndLoweringStatsKeepTheirBounds) {
    Random random(1);
    // match_min is 3, so the counts of 4 and 3 below take effect and the count of 2 does not.
    const auto change = [](Effect effect, Stat stat, double basal, int count) {
        return SkillRec{
            .skill = {.id = "change", .match_min = 3, .effect = effect, .basal_value = basal, .extra = stat},
            .count = count};
    };
    Fighter caster = fighter({{Stat::Def, 2}}, 50);
    // Leaves room for 5 points. The heal of 3 * 4 = 12 stops at maxhp 50, yet its label shows the
    // full 12.
    caster.stats[Stat::Hp] = 45;
    Fighter target = fighter({{Stat::Str, 5}});

    const SpellOutcome heal =
        calculateSpell(caster, target, change(Effect::Inc, Stat::Hp, 3, 4), {.random = random});
    EXPECT_EQ(caster.hp(), 50);
    ASSERT_EQ(heal.labels.size(), 1);
    EXPECT_TRUE(heal.labels[0].overSource);
    EXPECT_EQ(heal.labels[0].amount, 12);

    calculateSpell(caster, target, change(Effect::Inc, Stat::Def, 2.5, 3), {.random = random});
    // 2 + 2.5 * 3 = 9.5: a raised stat keeps its fraction, unlike damage.
    EXPECT_EQ(caster.stats[Stat::Def], 9.5);
    calculateSpell(caster, target, change(Effect::Dec, Stat::Str, 2, 4), {.random = random});
    // 5 - 2 * 4 would be -3, so the stat stops at 0.
    EXPECT_EQ(target.stats[Stat::Str], 0);

    // Too few cells: announced by the scene, but nothing changes.
    const SpellOutcome weak =
        calculateSpell(caster, target, change(Effect::Inc, Stat::Def, 2, 2), {.random = random});
    EXPECT_FALSE(weak.applied);
    EXPECT_TRUE(weak.labels.empty());
    EXPECT_EQ(caster.stats[Stat::Def], 9.5);
}

TEST(SkillsTest, ALockAsksForTheTilesOfItsStat) {
    Random random(1);
    Fighter caster = fighter({});
    Fighter target = fighter({});
    SkillRec snare{.skill = {.id = "snare",
                             .match_min = 1,
                             .effect = Effect::Lock,
                             .basal_value = 2,
                             .extra = Stat::Str},
                   .count = 4};
    const SpellOutcome outcome = calculateSpell(caster, target, snare, {.random = random});
    ASSERT_TRUE(outcome.lock);
    // The category comes from the extra stat, the count from the charged cells and the levels from
    // basal_value.
    EXPECT_EQ(std::tie(outcome.lock->category, outcome.lock->count, outcome.lock->levels),
              std::tuple("g5", 4, 2));
    snare.skill.extra = Stat::Hp;
    // With Hp as the stat no lock is asked for, so a caller must test outcome.lock before reading
    // it.
    EXPECT_FALSE(calculateSpell(caster, target, snare, {.random = random}).lock);
}

// The two items share "mend", and "blue" also names "gone", which the skill table lacks. No item
// names "wither", yet it must be in the table for allocateSkill to add it.
struct SkillTables {
    Table<ItemDefinition> items{{
        {"red", {.id = "red", .skill = {"bash", "mend"}}},
        {"blue", {.id = "blue", .skill = {"mend", "gone"}}},
    }};
    Table<SkillDefinition> skills{{
        {"bash",
         {.id = "bash",
          .match_item = Stat::Str,
          .match_min = 1,
          .effect = Effect::Damage,
          .basal_value = 1,
          .target = "opponent"}},
        {"mend",
         {.id = "mend",
          .match_item = Stat::Con,
          .match_min = 1,
          .effect = Effect::Inc,
          .basal_value = 1,
          .extra = Stat::Hp}},
        {"wither",
         {.id = "wither", .match_min = 1, .effect = Effect::Damage, .basal_value = 0.04, .target = "self"}},
    }};
};

std::vector<std::string> idsOf(const SkillSet& skills) {
    std::vector<std::string> ids;
    for (const SkillRec& skill : skills)
        ids.push_back(skill.id());
    return ids;
}

TEST(SkillsTest, EachSkillOnceThenWither) {
    const SkillTables tables;
    // The unknown item "nobody" and the unknown skill "gone" are skipped, and the repeated "red"
    // and "mend" add nothing. The rest keep the order of first appearance, with order counted from
    // 0.
    const SkillSet skills = allocateSkill(tables.items, tables.skills, {"red", "blue", "nobody", "red"});
    EXPECT_THAT(idsOf(skills), testing::ElementsAre("bash", "mend", "wither"));
    EXPECT_EQ(skills.back().order, 2);
    EXPECT_TRUE(std::ranges::none_of(skills, &SkillRec::isCharged));
    EXPECT_THAT(idsOf(allocateSkill(tables.items, tables.skills, {})), testing::ElementsAre("wither"));
}

TEST(SkillsTest, CellsChargeTheirSkillsAndWitherComesLast) {
    const SkillTables tables;
    Duel duel(fighter({}), fighter({}, 100, false), allocateSkill(tables.items, tables.skills, {"red"}),
              allocateSkill(tables.items, tables.skills, {"red"}));
    duel.beginMove();
    duel.addMatched("g5", 3);
    duel.addMatched("b1", 5);
    duel.addMatched("g5", 4);
    duel.chargeWither();
    duel.endMove();
    SkillSet& mine = duel.playerSkills;
    // The two g5 matches add up, 3 + 4 = 7. The b1 cells charge none of these skills, and wither
    // has a count of 1 from chargeWither.
    EXPECT_EQ(std::tie(mine[0].state, mine[0].count), std::tuple(SkillState::Ready, 7));
    EXPECT_FALSE(mine[1].isCharged());
    EXPECT_EQ(std::tie(mine[2].state, mine[2].count), std::tuple(SkillState::Ready, 1));
    EXPECT_TRUE(std::ranges::none_of(duel.rivalSkills, &SkillRec::isCharged));

    EXPECT_EQ(duel.currentSpell()->id(), "bash");
    // Marking the skill idle is the caller's part after a cast, and it is what lets currentSpell
    // move on to the next.
    mine[0].state = SkillState::Idle;
    EXPECT_EQ(duel.currentSpell()->id(), "wither");
    duel.rival.stats[Stat::Hp] = 0;
    // Wither is still ready here, but a fallen fighter ends the casting.
    EXPECT_EQ(duel.currentSpell(), nullptr);

    duel.beginTurn();
    EXPECT_EQ(mine[2].count, 0);
}

TEST(SkillsTest, AFighterThatFellByItsOwnSkillLosesAndThePlayerIsJudgedFirst) {
    const SkillTables tables;
    Duel duel(fighter({}, 10), fighter({}, 10, false), allocateSkill(tables.items, tables.skills, {}),
              allocateSkill(tables.items, tables.skills, {}));
    Random random(1);
    SkillRec selfHarm = damage(20, 1);
    // The target "self" turns the hit on the caster. 20 damage against 10 health leaves 0, not
    // -10.
    selfHarm.skill.target = "self";
    duel.cast(selfHarm, {.random = random});
    EXPECT_EQ(duel.player.hp(), 0);
    EXPECT_EQ(duel.rival.hp(), 10);
    // Now both have fallen, and the verdict is a loss because the player's health is looked at
    // first.
    duel.rival.stats[Stat::Hp] = 0;
    EXPECT_EQ(duel.judge(), Duel::Verdict::Lost);

    duel.player.stats[Stat::Hp] = 3;
    EXPECT_EQ(duel.judge(), Duel::Verdict::Won);
    duel.rival.stats[Stat::Hp] = 3;
    EXPECT_EQ(duel.judge(), Duel::Verdict::Going);
    // judge has passed the attack on, so caster() is now the rival.
    EXPECT_EQ(duel.attacker, Side::Right);
    EXPECT_FALSE(duel.caster().isPlayer);
}

}  // namespace
}  // namespace velmora
