/*
 * Shows one of two hints, depending on whether the lantern is worn. While it is not, moveHand()
 * runs a looping drag from the bag icon to the shield panel; once it is, show() closes the lesson
 * instead. A separate repeating task makes the current hint layer throb, and it idles until show()
 * has chosen a layer.
 */
#include "screens/items/lantern_hint.h"

namespace velmora {

namespace {

constexpr const char* LANTERN = "lantern";
constexpr int LANTERN_STEP = 5;

constexpr Millis PULSE_PERIOD = 20ms;
constexpr double PULSE_STEP = 0.01;
constexpr double PULSE_REACH = 0.05;
constexpr double PRESSED_SCALE = 0.8;

/// A point of one object, in the coordinates in which another is placed.
Point placeFor(const DisplayObject& placed, const DisplayObject& target, Point within = {}) {
    return placed.parent()->contentToLocal(target.localToContent(within));
}

}  // namespace

LanternHint::LanternHint(Controls& screen, const BagGrid& grid) : screen(screen), grid(grid) {
    // The task captures this object, which therefore has to live as long as the layout.
    screen.te.addTask(screen.layout->lifetime, {.name = "enterFrameTask",
                                                .spendTime = PULSE_PERIOD,
                                                .loop = TaskSpec::FOREVER,
                                                .onEnded = [this] { pulse(); }});
}

void LanternHint::show() {
    // The old loop restarts itself when it ends, so it is stopped before another can begin beside
    // it.
    transitionSP::cancel(handTrans);
    const bool isWorn = screen.mgr_game.equipment.isEquiped(LANTERN);
    screen.element("layerHint").isVisible = !isWorn;
    screen.element("layerHint2").isVisible = isWorn;
    currentLayerHint = screen.element(isWorn ? "layerBackHint" : "layerEquipHint");
    if (isWorn) return finishLesson();

    currentLayerHint->moveTo(placeFor(*currentLayerHint, screen.element("pnlShield")));
    moveHand();
}

void LanternHint::finishLesson() {
    screen.mgr_settings.set("show_equip_hint", std::nullopt);
    Tutorial& tutorial = screen.mgr_game.tutorial;
    // Moves the tutorial from step 5 to 6 and leaves other steps alone, so showing the hint again
    // cannot set it back.
    if (tutorial.getCurrentTutorialStep().step == LANTERN_STEP) tutorial.setTutorialStep(LANTERN_STEP + 1);
}

void LanternHint::moveHand() {
    const ItemIcon* lantern = grid.findIcon(LANTERN);
    if (!lantern) {
        screen.element("layerHint").isVisible = false;
        return;
    }
    TuiObject& hand = screen.element("layerHand");
    const Point from = placeFor(hand, *lantern, lantern->box().centre());
    const Point home = placeFor(hand, screen.element("pnlShield"));
    // One round takes 1800 ms. It ends by calling moveHand() again, which measures both ends anew
    // and hides the hint if the lantern has left the grid.
    handTrans = transitionSP::to(hand,
                                 {{.time = 0ms, .x = from.x, .y = from.y, .xScale = 1, .yScale = 1},
                                  {.time = 500ms},
                                  {.time = 100ms, .xScale = PRESSED_SCALE, .yScale = PRESSED_SCALE},
                                  {.time = 600ms, .x = home.x, .y = home.y},
                                  {.time = 500ms},
                                  {.time = 100ms, .xScale = 1, .yScale = 1}},
                                 [this] { moveHand(); });
}

void LanternHint::pulse() {
    if (!currentLayerHint || !currentLayerHint->isShown()) return;
    const double scale = currentLayerHint->xScale * (growing ? 1 + PULSE_STEP : 1 - PULSE_STEP);
    currentLayerHint->setScale(scale);
    // Starting from 1, five steps of 1% give about 1.051, which is past the reach, so the layer
    // begins to shrink; below 0.95 it grows again. Between the limits the direction is kept.
    if (std::abs(scale - 1) > PULSE_REACH) growing = scale < 1;
}

}  // namespace velmora
