/*
 * Lists the achievements the player may see and pays out their rewards. The list is filtered and
 * sorted once when the scene is made, and a row is built for each entry. What has been claimed is
 * kept in a stored table keyed by achievement id, which is read afresh for every update and claim,
 * so the claim buttons follow the saved state.
 */
#include "screens/economy/scn_achievement.h"

#include "widgets/rewards.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

namespace {

constexpr std::string_view CLAIMS = "achievement_reward";
constexpr Size ACHIEVEMENT_ROW{360, 100};
/// What the title above the list takes from the screen's height.
constexpr double ACHIEVEMENT_HEADING = 60;

}  // namespace

std::vector<AchievementEntry> achievementsInSight(const Table<AchievementDefinition>& achievementData,
                                                  Achievements& achievements, Log& log) {
    // An achievement is in sight when it follows none or when the one before it is completed. If
    // the table lacks the one it names, that is logged and the achievement is shown, rather than
    // staying hidden for good.
    const auto isUnlocked = [&](const AchievementDefinition& achievement) {
        const std::string& before = achievement.prev_achi;
        if (before.empty()) return true;
        if (achievementData.find(before)) return achievements.standing(before).completed;
        log.error({"The achievement", achievement.id, "follows", before, "which is no achievement"});
        return true;
    };
    std::vector<AchievementEntry> entries;
    for (const auto& [id, achievement] : achievementData) {
        if (isUnlocked(achievement)) entries.push_back({achievement, achievements.standing(id)});
    }
    // The sort is stable, so entries with an equal sort value keep the table's order.
    std::ranges::stable_sort(entries, std::less<>(),
                             [](const auto& entry) { return entry.achievement.sort; });
    return entries;
}

void AchievementScene::create() {
    load("scn_achievement.tui");
    on("btnQuit", [this] { scenes.go("scn_map", fade(400ms)); });

    // The list gets the screen's height less the heading: on a content height of 640 it is 580
    // tall.
    const Rect frame{0, 0, ACHIEVEMENT_ROW.width, display.contentHeight() - ACHIEVEMENT_HEADING};
    const auto onRowTouched = [this](List&, int index, const TuiEvent& event) {
        if (event.id == "btnClaim") claim(index);
    };
    list = group("layerList")
               .add<List>(mgr_tui, ListOptions<Entry>{.rect = frame,
                                                      .onItemCreate =
                                                          [this](List& rows, int index, const Entry& entry) {
                                                              return &makeRow(rows, index, entry);
                                                          },
                                                      .onItemEvent = onRowTouched,
                                                      .hideScrollBar = true,
                                                      .hideBackground = true,
                                                      .arrowfile = LIST_ARROW});
    for (Entry& entry :
         achievementsInSight(mgr_game.tables.achievementData, mgr_game.achievements, core.log)) {
        list->add(std::move(entry));
    }
    // The rows must exist by now, since the update walks the items and their row layers side by
    // side.
    update();
    addDriftingBackground("images/bg_loop.png");
}

TuiObject& AchievementScene::makeRow(List& rows, int index, const Entry& entry) {
    TuiObject& row = rows.loadRow("ui_achievement_item.tui", index, ACHIEVEMENT_ROW);
    const AchievementDefinition& achievement = entry.achievement;
    row.label("lblName").setText(mgr_lang.getString("achi." + achievement.id + ".name"));
    row.label("lblDesc").setText(mgr_lang.getString(
        StringKey::forCount("achi." + achievement.id + ".desc", achievement.max), achievement.max));
    ProgressBar(row.group("layerPb"), ProgressBar::Mode::Percent)
        .setProgress(static_cast<double>(entry.standing.progress), static_cast<double>(achievement.max));
    row.element("pnlGray").isVisible = !entry.isDone();
    if (!achievement.icon.empty()) sprites.newItemSprite(row.group("layerIcon"), achievement.icon);
    // Only the first piece of a reward is shown on the row, though a claim hands over the whole
    // list.
    if (!achievement.reward.empty()) showReward(row, achievement.reward.front());
    return row;
}

void AchievementScene::showReward(TuiObject& row, const NamedAmount& piece) {
    TuiObject& reward = row.group("layerReward");
    const ItemDefinition* item = mgr_game.tables.itemsData.find(piece.id);
    // Gems have a fixed icon and other ids take theirs from the item table; an id found in neither
    // gets no icon, but its amount is still shown.
    const std::string icon = piece.id == "gem" ? "icon_gem" : item ? item->icon : "";
    if (!icon.empty()) sprites.newItemSprite(reward.group("layerIcon"), icon);
    reward.label("lblAmount").setTextParams(piece.amount);
}

// Matches each row's claim button and claimed mark to the stored claims. It can be repeated after
// any claim without rebuilding the rows.
void AchievementScene::update() {
    const PipeTable claimed = claims();
    for (std::size_t at = 0; at < list->items.size(); ++at) {
        const Entry& entry = list->items[at];
        const bool paid = claimed[entry.achievement.id].toNumber() >= 1;
        const bool due = entry.isDone() && !entry.achievement.reward.empty() && !paid;
        TuiObject& reward = list->layerItems[at]->group("layerReward");
        // The button is only ever hidden here, so a row that is not due when the scene opens
        // offers no claim until the scene is made again.
        if (!due) reward.button("btnClaim").isVisible = false;
        reward.image("sprClaimed").isVisible = paid;
    }
}

void AchievementScene::claim(int index) {
    // Row indices count from 1 and the entries from 0, so row 1 is entry 0; at() throws on an
    // index outside the list.
    const Entry& entry = list->items.at(index - 1);
    const auto batch = mgr_game.batch();
    // When the reward cannot be given, this leaves before the claim is recorded, and the button
    // stays for another try.
    if (!rewards::giveAll(*this, entry.achievement.reward)) return;
    PipeTable claimed = claims();
    claimed.set(entry.achievement.id, 1);
    // The table was fetched by value, so the new mark counts only once the whole table is written
    // back. This must come before the update, which reads the stored claims.
    mgr_game.properties.setTable(CLAIMS, claimed);
    update();
}

PipeTable AchievementScene::claims() const {
    return mgr_game.properties.getTable(CLAIMS);
}

}  // namespace velmora
