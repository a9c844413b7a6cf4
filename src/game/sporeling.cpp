/*
 * Keeps the player's one sporeling as a pipe table in a single property, and derives skills,
 * bonuses and summed properties from mushrooms and stats. What create writes, get reads back
 * through fixSporelingRec; an arena rival is brought into the same record, so that both can be
 * treated alike. Nothing is cached, so each question parses the property again.
 */
#include "game/sporeling.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "core/cst.h"
#include "core/sptools_text.h"

namespace velmora {

namespace {
constexpr std::string_view SPORELING = "sporeling";
constexpr int NEWBORN_MOOD = 80;
}  // namespace

SporelingRec fixSporelingRec(const PipeTable& record) {
    SporelingRec fighter{.mushrooms = sptools::splitString(record["mushrooms"].text(), "#")};
    for (const Stat stat : ALL_STATS) {
        fighter.stats[stat] = toBoundedNumber(record[statName(stat)]);
    }
    // A record without the key keeps the default of SporelingRec, as mood does below.
    if (record.contains("alive")) fighter.alive = record["alive"] == true;
    fighter.mood = toBoundedNumber(record["mood"], fighter.mood);
    return fighter;
}

// Alive and mood are not part of a rival and keep their defaults.
SporelingRec fixSporelingRec(const ArenaRec& rival) {
    return {.stats = rival.stats, .mushrooms = rival.mushrooms};
}

TaughtSkills skillsOf(const Table<ItemDefinition>& itemsData, const Table<SkillDefinition>& skillData,
                      const IdList& mushrooms) {
    TaughtSkills skills;
    for (const std::string& mushroomId : mushrooms) {
        const ItemDefinition* mushroom = itemsData.find(mushroomId);
        if (!mushroom) continue;
        for (const std::string& skillId : mushroom->skill) {
            const SkillDefinition* skill = skillData.find(skillId);
            // Skills keep the order in which the mushrooms first teach them, each once. Comparing
            // pointers is enough, as they point into skillData, which must outlive the result.
            if (skill && std::ranges::find(skills, skill) == skills.end()) skills.push_back(skill);
        }
    }
    return skills;
}

std::optional<Stat> partnerOf(Stat stat) {
    const auto partner = cst::EXTRA_PROPERTIES.find(statName(stat));
    return partner == cst::EXTRA_PROPERTIES.end() ? std::nullopt : statNamed(partner->second);
}

double statBonus(const SkillDefinition& skill, const Stats& stats) {
    if (!skill.extra) return 0;
    const std::optional<Stat> partner = partnerOf(*skill.extra);
    // With 10 in the extra stat and 5 in its partner, the bonus is 15 times the ratio; without a
    // partner, 10 times.
    return (stats[*skill.extra] + (partner ? stats[*partner] : 0)) * cst::ADDITIONAL_RATIO;
}

std::optional<SporelingRec> Sporeling::get() const {
    const PipeTable record = properties.getTable(SPORELING);
    if (record.empty()) return std::nullopt;
    return fixSporelingRec(record);
}

bool Sporeling::isSporelingAvailable() const {
    return properties.getTable(SPORELING)["alive"] == true;
}

PipeTable Sporeling::sumProperties(const IdList& mushrooms) const {
    PipeTable total;
    for (const std::string& id : mushrooms) {
        const ItemDefinition* mushroom = itemsData.find(id);
        if (!mushroom) continue;
        for (const auto& [name, value] : mushroom->properties) {
            // Only numbers add up, and a name not met before starts from 0: 2 and 3 give 5.
            if (value.isNumber()) total.set(name, total[name].toNumber() + value.toNumber());
        }
    }
    return total;
}

void Sporeling::create(const PipeTable& stats, const IdList& mushrooms) {
    // The stats text runs straight into "mushrooms:", so table2Str has to end it with a "|".
    properties.set(SPORELING, fmt::format("{}mushrooms:{}|alive:true|mood:{}", tinyutils::table2Str(stats),
                                          fmt::join(mushrooms, "#"), NEWBORN_MOOD));
}

// Needs an existing sporeling: on an empty record it would store a lone alive flag, which get
// takes for one.
void Sporeling::setSporelingAlive(bool alive) {
    PipeTable record = properties.getTable(SPORELING);
    record.set("alive", alive);
    properties.setTable(SPORELING, record);
}

void Sporeling::clear() {
    properties.set(SPORELING, "");
}

}  // namespace velmora
