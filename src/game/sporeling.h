#pragma once

#include "game/properties.h"

namespace velmora {

/// A fighter: the player's sporeling or a rival.
struct SporelingRec {
    Stats stats;
    IdList mushrooms;  ///< Three, unless the record is damaged; they need not have definitions.
    bool alive = true;
    double mood = 100;

    bool operator==(const SporelingRec&) const = default;
};

/// Completes a stored record, or a rival's row, with the defaults.
SporelingRec fixSporelingRec(const PipeTable& record);
SporelingRec fixSporelingRec(const ArenaRec& rival);

/// The skills that a sporeling's mushrooms teach it, each once, in the order of the mushrooms.
using TaughtSkills = std::vector<const SkillDefinition*>;

/// Unknown mushrooms, and skills without a row, teach nothing.
TaughtSkills skillsOf(const Table<ItemDefinition>& itemsData, const Table<SkillDefinition>& skillData,
                      const IdList& mushrooms);
/// The stat that strengthens a skill together with `stat`; it may be `stat` itself.
std::optional<Stat> partnerOf(Stat stat);
/// What a skill gains from its fighter's stats: a fifth of the stat that it names and of that stat's partner.
/// A stat that is its own partner counts twice.
double statBonus(const SkillDefinition& skill, const Stats& stats);

/// The one sporeling that the player may own.
class Sporeling {
public:
    Sporeling(const Table<ItemDefinition>& itemsData, Properties& properties)
        : itemsData(itemsData), properties(properties) {}

    /// None when the player has none.
    std::optional<SporelingRec> get() const;
    /// There is one, and it lives.
    bool isSporelingAvailable() const;

    /// What a new sporeling starts from: the properties of its mushrooms, added up key by key.
    PipeTable sumProperties(const IdList& mushrooms) const;
    /// Stores a newly made sporeling in place of any other.
    void create(const PipeTable& stats, const IdList& mushrooms);
    void setSporelingAlive(bool alive);
    void clear();

private:
    const Table<ItemDefinition>& itemsData;
    Properties& properties;
};

}  // namespace velmora
