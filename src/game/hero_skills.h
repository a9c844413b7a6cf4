#pragma once

#include "game/hero.h"
#include "game/hooks.h"

namespace velmora {

/// The skills that the hero has learned, and the quick buttons that hold them.
class HeroSkills {
public:
    static constexpr int NOT_LEARNED = -1;

    /// Skill ids; an empty one is an empty button.
    using Buttons = std::array<std::string, 4>;

    /// A skill and its level.
    struct Learned {
        std::string name;
        int level = 1;

        bool operator==(const Learned&) const = default;
    };

    /// A skill as it works at its present level.
    struct Detail : SkillDefinition {
        PipeTable properties;
        double damage = 0;
        std::string damageStyle;
    };

    HeroSkills(const Table<SkillDefinition>& skillData, const HeroTables& heroTables, Properties& properties,
               const Hero& hero, const GameHooks& hooks)
        : skillData(skillData), heroTables(heroTables), properties(properties), hero(hero), hooks(hooks) {}

    std::vector<Learned> getSkillList(std::string_view posture) const;
    bool isSkillLearned(std::string_view id) const;
    int getSkillLevel(std::string_view id) const;
    std::optional<Detail> getSkillDetail(std::string_view id) const;

    /// Presents the skill, and then learns it. False for one that is unknown or learned already.
    bool learnSkill(const std::string& id, std::function<void()> onLearned = {});
    /// False for a skill that is not learned or is at its last level.
    bool upgradeSkill(std::string_view id);

    Buttons getSkillButtons(std::string_view prefix) const;
    /// Moves the skill to a button, 1 to 4, of a set.
    void setSkillButton(std::string_view prefix, int button, const std::string& id);

private:
    void setLevel(std::string_view id, int level);
    double damageOf(const PipeTable& levelled) const;
    std::string damageStyleOf(const SkillDefinition& skill) const;

    const Table<SkillDefinition>& skillData;
    const HeroTables& heroTables;
    Properties& properties;
    const Hero& hero;
    const GameHooks& hooks;
};

}  // namespace velmora
