/*
 * Checks how a hint is scored against a skill set and how the automatic move picks from a list of
 * hints. The highest score among the unlocked hints wins, and a seeded generator settles ties.
 * skillOf and line build the smallest records that scoring needs.
 */
#include "duel/automatic_move.h"

#include <gmock/gmock.h>

#include "platform/random.h"

namespace velmora {
namespace {

using Effect = SkillDefinition::Effect;

SkillRec skillOf(Stat stat, Effect effect) {
    return {.skill = {.id = statName(stat), .match_item = stat, .effect = effect}};
}

Hint line(std::string category, bool isLocked = false) {
    return {.cell = {1, 1},
            .dir = Direction::Right,
            .style = HintStyle::H,
            .category = std::move(category),
            .isLocked = isLocked};
}

TEST(AutomaticMoveTest, BombsAndThePlayersDamageTilesScoreHighest) {
    // Str feeds a damage skill and a raise, def a raise only; wither feeds nothing.
    const SkillSet player{skillOf(Stat::Str, Effect::Damage),
                          skillOf(Stat::Str, Effect::Inc),
                          skillOf(Stat::Def, Effect::Inc),
                          {.skill = {.id = "wither", .effect = Effect::Damage}}};
    // A stat with a damage skill scores 3 and one with a mere raise scores 1.
    const std::vector<std::pair<Hint, int>> cases{
        {line("g5"), 3},
        {line("g1"), 1},
        {line("g8"), 0},
        {{.cell = {2, 2}, .style = HintStyle::Bomb, .category = "b1"}, 3},
    };
    for (const auto& [hint, score] : cases) {
        EXPECT_EQ(scoreOf(hint, player), score) << hint.category;
    }
}

TEST(AutomaticMoveTest, ItTakesTheBestOpenMove) {
    Random random(5);
    const SkillSet player{skillOf(Stat::Def, Effect::Damage)};
    EXPECT_EQ(
        chooseAutomaticMove({line("g3"), line("g1", true), line("g1"), line("g2")}, player, random)->category,
        "g1");
    // The check above cannot tell which g1 was taken. A lone locked hint giving no move shows that
    // locked ones are left out.
    EXPECT_FALSE(chooseAutomaticMove({line("g1", true)}, player, random));
    EXPECT_FALSE(chooseAutomaticMove({}, player, random));
}

TEST(AutomaticMoveTest, TiesAreDrawnAmongTheBest) {
    Random random(5);
    std::set<std::string> chosen;
    for (int draw = 0; draw < 50; ++draw) {
        // With no skills the three lines tie. If draws are even, 50 of them miss a given line with
        // a chance of (2/3)^50, about 2 in a billion.
        chosen.insert(chooseAutomaticMove({line("g3"), line("g4"), line("g6")}, {}, random)->category);
    }
    EXPECT_THAT(chosen, testing::ElementsAre("g3", "g4", "g6"));
}

}  // namespace
}  // namespace velmora
