#pragma once

#include "board/hints.h"
#include "duel/skills.h"

namespace velmora {

/// How much a move is worth to the automatic player: a bomb 3, and a line of tiles 1 for each of the
/// player's skills that those tiles charge, 2 for a damage skill.
int scoreOf(const Hint& hint, const SkillSet& playerSkills);

/// The move that the automatic player makes, for the rival and in automatic play alike: always judged by
/// the player's skills. None when every hint is locked. Ties are drawn at random.
std::optional<Hint> chooseAutomaticMove(const std::vector<Hint>& hints, const SkillSet& playerSkills,
                                        Random& random);

}  // namespace velmora
