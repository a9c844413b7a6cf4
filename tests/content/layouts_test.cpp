/*
 * Builds layouts, upgrade pages, production cards, achievement banners and dialogue pages on a
 * test stage, once for each language. The constructor sets the language before a test body runs.
 * The tests hardly check anything themselves: they leave what they build on the stage, and
 * TearDown then looks there for overflowing labels and asks the engine for whatever it found
 * missing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/sptools_text.h"
#include "support/label_fit.h"
#include "support/test_widgets.h"
#include "widgets/production_card.h"
#include "widgets/upgrade_page.h"

namespace velmora {
namespace {

using testing::IsEmpty;

/// Runs in each language, on the smallest screen.
class LayoutsTest : public testing::TestWithParam<const char*>, public TestWidgets {
protected:
    LayoutsTest() { setLanguage(GetParam()); }

    const Tables& tables = mgr_game.tables;

    void TearDown() override {
        EXPECT_THAT(overflowingLabels(stage), IsEmpty());
        EXPECT_THAT(engine.missing.all(), IsEmpty());
    }
};

TEST_P(LayoutsTest, EveryLayoutBuildsAndItsTextsFit) {
    for (const auto& entry : std::filesystem::directory_iterator(directories().resource / "res")) {
        if (entry.path().extension() == ".tui") ui.mgr_tui.load(stage, entry.path().filename().string());
    }
    // An empty stage has no label that overflows, so TearDown alone would not notice that no
    // layout was found.
    EXPECT_GT(stage.numChildren(), 0);
}

TEST_P(LayoutsTest, EveryUpgradePageCardAndBannerFits) {
    for (const auto& [id, building] : tables.buildingData) {
        if (isWildMushroom(id)) continue;
        setupBuildDetailTui(widgets, ui.mgr_tui.load(stage, "ui_build_upgrade.tui"), {.buildId = id});
    }
    for (const auto& [id, production] : tables.productionData)
        createProductionTui(widgets, stage, id, "", {});
    for (const auto& [id, achievement] : tables.achievementData)
        widgets.effects.showAchievement(id);
}

TEST_P(LayoutsTest, EveryPageOfTheStoryFitsTheDialogueBox) {
    for (const auto& [number, step] : tables.npcData) {
        for (const std::string& key : sptools::splitString(step.talk_text, "|")) {
            // Each page gets a box of its own, since reusing one would leave only the last page's
            // text for TearDown to measure.
            TuiObject& box = ui.mgr_tui.load(stage, "pop_talking.tui");
            box.label("lblName").setText(core.mgr_lang.getString(fmt::format("npc.{}.name", step.npc)));
            box.label("lblText").setText(core.mgr_lang.getString(key));
        }
    }
}

// The language becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutsTest, testing::ValuesIn(LANGUAGES),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace velmora
