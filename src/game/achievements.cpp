/*
 * Adds up statistics in the stored properties and moves the achievements that watch them. A count
 * goes from `sum` through `monitorAchievement` to `achieve`, which updates the standings in memory
 * and tells the hooks; the progress of all is then written as one table. Completion is not stored
 * but worked out from the progress on loading.
 */
#include "game/achievements.h"

namespace velmora {

namespace {
constexpr std::string_view PROGRESS = "achievement";
}  // namespace

void Achievements::sum(std::string_view statistic, Amount amount) {
    const Properties::Batch batch(properties);
    const std::string name = std::string("sum_").append(statistic);
    const Amount total = addAmounts(properties.getInt(name), amount);
    properties.set(name, total);
    monitorAchievement(name, total);
}

bool Achievements::monitorAchievement(std::string_view property, Amount value) {
    bool watched = false;
    for (const auto& [id, achievement] : achievementData) {
        // A completed achievement is passed over, so later counts no longer move its progress.
        if (achievement.monitor != property || standing(id).completed) continue;
        achieve(id, value);
        watched = true;
    }
    if (watched) setAchievementProgress();
    return watched;
}

void Achievements::achieve(const std::string& id, Amount value) {
    const AchievementDefinition* achievement = achievementData.find(id);
    if (!achievement) return;
    const auto [entry, isNew] = standings().try_emplace(id);
    Standing& current = entry->second;
    // A new entry starts at progress 0, so `isNew` lets a first value of 0 through to be reported.
    // A repeated value ends here without a report.
    if (!isNew && current.progress == value) return;

    current.progress = value;
    if (!current.completed && value >= achievement->max) {
        current.completed = true;
        hooks.showAchievement(id);
    }
    // Both sides become doubles first, so 5 of 20 reports 0.25 rather than 0.
    hooks.reportGCAchievement(id, static_cast<double>(value) / static_cast<double>(achievement->max));
}

Achievements::Standing Achievements::standing(std::string_view id) {
    const auto found = standings().find(id);
    return found == standings().end() ? Standing() : found->second;
}

void Achievements::setAchievementProgress() {
    PipeTable progress;
    for (const auto& [id, current] : standings()) {
        progress.set(id, current.progress);
    }
    properties.setTable(PROGRESS, progress);
}

PipeTable Achievements::getAchievementProgress() const {
    return properties.getTable(PROGRESS);
}

void Achievements::initAchievement() {
    // Stored entries are laid over what is already in memory; achievements without a stored entry
    // keep their standing.
    if (!loaded) loaded.emplace();
    for (const auto& [id, value] : getAchievementProgress()) {
        const AchievementDefinition* achievement = achievementData.find(id.text());
        // Entries with an unknown id or a value that is no number are left out, and so vanish from
        // the stored table at the next write.
        if (!achievement || !value.isNumber()) continue;
        (*loaded)[achievement->id] = {toAmount(value), toAmount(value) >= achievement->max};
    }
}

Achievements::Standings& Achievements::standings() {
    if (!loaded) initAchievement();
    return *loaded;
}

}  // namespace velmora
