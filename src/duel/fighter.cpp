/*
 * Copies a record's stats and mushrooms into a fighter whose maximum health is the record's hit
 * points.
 */
#include "duel/fighter.h"

namespace velmora {

Fighter fighterOf(const SporelingRec& record, bool isPlayer) {
    return {.stats = record.stats,
            .maxhp = record.stats[Stat::Hp],
            .mushrooms = record.mushrooms,
            .isPlayer = isPlayer};
}

}  // namespace velmora
