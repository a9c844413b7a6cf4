/*
 * Keeps the learned skills as one stored table of id to level, and each set of quick buttons as
 * one text joined with "|". A skill counts as learned only when it has both a definition and an
 * entry in that table, so ids without a definition are passed over. Details are worked out on
 * demand: the skill's values are raised to its level, and the damage is then taken from the hero's
 * current statistics.
 */
#include "game/hero_skills.h"

#include "game/record_fields.h"

namespace velmora {

namespace {

constexpr std::string_view LEVELS = "skills";
/// A skill's value grows by its companion of this ending with each level.
constexpr std::string_view GROWTH = "_upg";

std::string buttonsOf(std::string_view prefix) {
    return std::string(prefix) + "_buttons";
}

// Level 1 is the base, so growth counts from level 2: a value of 10 with a growth of 2 is 16 at
// level 4. A skill that is not learned has level -1, which is raised to 1 and shows the base
// values. The growth entries themselves are copied unchanged.
PipeTable atLevel(const PipeTable& values, int level) {
    PipeTable levelled = values;
    for (const auto& [key, value] : values) {
        const Value& growth = values[key.text().append(GROWTH)];
        if (key.text().ends_with(GROWTH) || growth.isNone()) continue;
        levelled.set(key, value.toNumber() + (std::max(1, level) - 1) * growth.toNumber());
    }
    return levelled;
}

}  // namespace

std::vector<HeroSkills::Learned> HeroSkills::getSkillList(std::string_view posture) const {
    std::vector<Learned> learned;
    for (const auto& [id, level] : properties.getTable(LEVELS)) {
        const SkillDefinition* skill = skillData.find(id.text());
        if (skill && skill->posture == posture) learned.push_back({skill->id, level.toInt(1)});
    }
    return learned;
}

bool HeroSkills::isSkillLearned(std::string_view id) const {
    return skillData.contains(id) && properties.getTable(LEVELS).contains(id);
}

int HeroSkills::getSkillLevel(std::string_view id) const {
    return isSkillLearned(id) ? properties.getTable(LEVELS)[id].toInt(1) : NOT_LEARNED;
}

std::optional<HeroSkills::Detail> HeroSkills::getSkillDetail(std::string_view id) const {
    const SkillDefinition* skill = skillData.find(id);
    if (!skill) return std::nullopt;
    const PipeTable levelled = atLevel(skill->properties_table, getSkillLevel(id));
    return Detail{*skill, levelled, damageOf(levelled), damageStyleOf(*skill)};
}

// True means that the presentation was started; the level is stored only when the hook calls back.
// The callback holds `this`, so this object must outlive it, and holds its own copy of the id, as
// the caller's may be gone by then.
bool HeroSkills::learnSkill(const std::string& id, std::function<void()> onLearned) {
    if (!skillData.contains(id) || isSkillLearned(id)) return false;
    hooks.showNewSkill(id, [this, id, onLearned = std::move(onLearned)] {
        setLevel(id, 1);
        if (onLearned) onLearned();
    });
    return true;
}

bool HeroSkills::upgradeSkill(std::string_view id) {
    const int level = getSkillLevel(id);
    // The learned check must come first: it guarantees a definition, so the pointer from `find`
    // can be used.
    if (!isSkillLearned(id) || level >= skillData.find(id)->max_level) return false;
    setLevel(id, level + 1);
    return true;
}

HeroSkills::Buttons HeroSkills::getSkillButtons(std::string_view prefix) const {
    const RecordFields stored(properties.getString(buttonsOf(prefix)), "|");
    Buttons buttons;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = stored[i].text();
    }
    return buttons;
}

// A skill sits on one button of a set at most, so its old place is emptied before it gets the new
// one. An empty id clears the button. Buttons holding a, nothing, b and nothing are stored as
// "a||b||", which keeps the positions.
void HeroSkills::setSkillButton(std::string_view prefix, int button, const std::string& id) {
    Buttons buttons = getSkillButtons(prefix);
    if (button < 1 || button > std::ssize(buttons)) return;
    std::ranges::replace(buttons, id, std::string());
    buttons[button - 1] = id;

    std::string text;
    for (const std::string& held : buttons) {
        text += held + '|';
    }
    properties.set(buttonsOf(prefix), text);
}

void HeroSkills::setLevel(std::string_view id, int level) {
    PipeTable levels = properties.getTable(LEVELS);
    levels.set(id, level);
    properties.setTable(LEVELS, levels);
}

// The first kind with a positive factor decides, in the order melee, ranged, magic; later ones are
// ignored. With "dmg_melee" 12, a factor of 1.5 and a flat 5, the damage is 23. Without a factor
// only the flat part remains.
double HeroSkills::damageOf(const PipeTable& levelled) const {
    const double flat = levelled["damage"].toNumber();
    for (const std::string kind : {"melee", "ranged", "magic"}) {
        const double factor = levelled[kind + "_atk"].toNumber();
        if (factor > 0) return hero.getProperties().at("dmg_" + kind) * factor + flat;
    }
    return flat;
}

// Only the skill's first bullet counts, and the style of its buff goes before its own.
std::string HeroSkills::damageStyleOf(const SkillDefinition& skill) const {
    const BulletDefinition* bullet =
        skill.bullet.empty() ? nullptr : heroTables.bulletData->find(skill.bullet.front());
    if (!bullet) return "";
    const BuffDefinition* buff = heroTables.buffData->find(bullet->buff);
    return buff ? buff->style : bullet->style;
}

}  // namespace velmora
