/*
 * Checks how overlays and panels take presses, close and clean up after themselves in a running
 * game. The fixture registers a counting overlay and opens it, so each test starts with that
 * overlay on the screen.
 */
#include "support/play_test.h"
#include "widgets/panel.h"
#include "widgets/rewards.h"

namespace velmora {
namespace {

/// Counts presses of the message box layout's OK button, and closes from its Cancel button.
class CountingOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    int presses = 0;
    bool accepting = true;

private:
    void create() override {
        popUp(MsgBoxManager::QUESTION);
        hasBackdrop = true;
        // Parameters of another type fall back to a default here, so the overlay still opens when
        // it is handed a string.
        presses = paramsOr<int>();
        on("btnOk", [this] { ++presses; });
        closeOn("btnCancel");
    }
    bool acceptsActions() const override { return accepting; }
};

/// Fades away from its OK button.
class FadingPanel final : public Panel {
public:
    // The counter is held by reference until the fade has ended, so it must outlive the panel.
    FadingPanel(Display& display, Widgets& widgets, int& closings) : Panel(display, widgets) {
        load(MsgBoxManager::QUESTION);
        on("btnOk", [this, &closings] {
            closeWith(*this, {{.time = 200ms, .alpha = 0}}, [&closings] { ++closings; });
        });
    }
};

struct ScreenBase : PlayTest {
    ScreenBase() {
        // The overlay must be registered before it can be opened by name. The 10 given here
        // becomes its starting count.
        app().screens.overlay<CountingOverlay>("pop_counting", "", [](const Services&) { return 10; });
        open("pop_counting");
    }
};

TEST_F(ScreenBase, AnOverlayActsOnEndedTouchesAndLeavesNothingBehind) {
    auto& overlay = dynamic_cast<CountingOverlay&>(*scenes().overlay());
    press("btnOk");
    driver().drag(driver().element("btnOk").contentBounds().centre(), {5, 5});
    overlay.accepting = false;
    press("btnOk");
    // The start value 10 plus one press. The drag that leaves the button and the press while no
    // actions are accepted add nothing.
    EXPECT_EQ(overlay.presses, 11);

    overlay.accepting = true;
    press("btnCancel");
    wait(2s);
    // Counted after one full opening and closing, so that a second round must come back to exactly
    // this number.
    const int objects = app().engine.display.objectCount();
    scenes().showOverlay("pop_counting", slideUp(200ms), "parameters of another kind");
    settle();
    press("btnCancel");
    wait(2s);
    EXPECT_EQ(scenes().overlay(), nullptr);
    EXPECT_EQ(app().engine.display.objectCount(), objects);
}

TEST_F(ScreenBase, APanelClosesOnceHoweverOftenItIsTapped) {
    int closings = 0;
    const Handle<Group> panel = app().engine.display.stage().add<FadingPanel>(app().widgets, closings);
    driver().tap("btnOk");
    // Halfway through the 200 ms fade, so the second press meets a panel that is still there but
    // already closing.
    wait(100ms);
    press("btnOk");
    EXPECT_EQ(closings, 1);
    // The handle turns false once the panel itself is gone, not merely invisible.
    EXPECT_FALSE(panel);
}

TEST_F(ScreenBase, ARewardIsAnnouncedOnlyWhenItFitsAndAQuestionDiesWithItsOwner) {
    const Services services(app().widgets);
    EXPECT_TRUE(rewards::give(services, "acorn", 2));
    EXPECT_TRUE(sawTip("tip.get_item"));
    // Puts acorns into every slot, so that there is no room for a feather.
    for (int sid = 1; sid <= mgr_game().bag.capacity(); ++sid) {
        mgr_game().bag.addItemToBag(sid, "acorn", 1);
    }
    EXPECT_FALSE(rewards::give(services, "feather"));
    EXPECT_FALSE(sawTip("tip.get_item"));

    // The question is bound to the overlay's lifetime. Once the overlay is hidden, pressing OK
    // must not reach the callback, which would fail the test.
    rewards::offerToAbandon(services, scenes().overlay()->lifetime, [] { FAIL(); });
    scenes().hideOverlay();
    settle();
    press("btnOk");
    EXPECT_FALSE(isShown("lblMsg"));
}

}  // namespace
}  // namespace velmora
