/*
 * Queues alerts and draws the front one on the display's system layer, above a dimming shield. A
 * tap on one of its buttons and a call to `answer` both end in `press`, which takes the alert off
 * the queue, draws the next and then runs the callback. `showAlert` looks at `alertView` to tell
 * whether to draw at once or just to queue. The activity indicator is a separate group on the same
 * layer.
 */
#include "platform/system_ui.h"

#include "platform/display/display.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/widgets/button.h"

namespace velmora {

namespace {

constexpr Color DIMMER = BLACK.withAlpha(0.45);
constexpr Color PAPER = Color::hex(0xfff1d6);
constexpr Color INK = Color::hex(0x3b2440);
constexpr double CARD_WIDTH = 290;
constexpr double CARD_MARGIN = 18;
constexpr double CARD_RADIUS = 14;
constexpr double INNER_WIDTH = CARD_WIDTH - 2 * CARD_MARGIN;
constexpr double GAP = 10;
constexpr double BUTTON_HEIGHT = 40;
constexpr double TITLE_SIZE = 18;
constexpr double MESSAGE_SIZE = 14;

constexpr int SPINNER_DOTS = 10;
constexpr double SPINNER_RADIUS = 18;
constexpr double SPINNER_DOT = 7;
constexpr double SPINNER_DEGREES_PER_FRAME = 6;

/// Adds a centred paragraph at `top` and gives the top of what follows it.
double addParagraph(Group& card, const std::string& words, double fontSize, double top) {
    // Empty words take neither a line nor a gap, so an alert without a title starts with its
    // message at the top margin.
    if (words.empty()) return top;
    auto& text = card.add<Text>(
        words, TextStyle{.fontSize = fontSize, .align = TextAlign::Center, .width = INNER_WIDTH});
    text.color = INK;
    text.anchorY = 0;
    text.y = top;
    return top + text.height() + GAP;
}

}  // namespace

void SystemUi::showAlert(const Lifetime& owner, Alert alert) {
    if (alert.buttons.empty()) alert.buttons.emplace_back("OK");
    if (alert.onAnswer) alert.onAnswer = owner.guard(std::move(alert.onAnswer));
    alerts.push_back(std::move(alert));
    if (!alertView) drawAlert();
}

bool SystemUi::answer(std::string_view label) {
    if (alerts.empty()) return false;
    const auto& buttons = alerts.front().buttons;
    const auto found = std::ranges::find(buttons, label);
    if (found == buttons.end()) return false;
    // Buttons are numbered from 1, so the second label gives 2. Of two equal labels, the first is
    // pressed.
    press(static_cast<int>(found - buttons.begin()) + 1);
    return true;
}

void SystemUi::drawAlert() {
    const Alert& alert = alerts.front();
    alertView = display.systemLayer().add<Group>();
    alertView->add<TouchShield>(DIMMER);
    auto& card = alertView->add<Group>();

    double top = addParagraph(card, alert.title, TITLE_SIZE, CARD_MARGIN);
    top = addParagraph(card, alert.message, MESSAGE_SIZE, top);
    int number = 0;
    for (const std::string& label : alert.buttons) {
        auto& button = card.add<TextButton>(label, Size{INNER_WIDTH, BUTTON_HEIGHT});
        button.y = top + BUTTON_HEIGHT / 2;
        button.onEvent = [this, pressed = ++number](const TouchEvent& event) {
            if (event.phase == TouchPhase::Ended) press(pressed);
        };
        top += BUTTON_HEIGHT + GAP;
    }

    // The loop leaves a gap below the last button, which is taken back here. With one button and
    // no words, `top` ends at 18 + 50 = 68 and the card is 68 - 10 + 18 = 76 high.
    const double height = top - GAP + CARD_MARGIN;
    auto& paper = card.add<RectShape>(Rect{-CARD_WIDTH / 2, 0, CARD_WIDTH, height}, PAPER, CARD_RADIUS);
    paper.stroke = {2, INK};
    // The paper can be added only once the height is known, so it has to be sent behind the words
    // and buttons.
    paper.toBack();
    card.moveTo(display.screen.centre() - Point{0, height / 2});
}

void SystemUi::press(int button) {
    // Moved out first, because the callback is still needed after its place in the queue has gone.
    // It runs last: an alert that it shows queues behind those waiting, or is drawn at once when
    // there are none.
    const Alert answered = std::move(alerts.front());
    alerts.pop_front();
    alertView.remove();
    if (!alerts.empty()) drawAlert();
    if (answered.onAnswer) answered.onAnswer(button);
}

void SystemUi::setActivityIndicator(bool shown) {
    if (!shown) spinner.remove();
    // Calls are not counted: a second `true` changes nothing, and a single `false` removes the
    // spinner.
    if (!shown || spinner) return;

    spinner = display.systemLayer().add<Group>();
    spinner->toBack();  // An alert must stay answerable.
    spinner->add<TouchShield>(DIMMER);
    auto& wheel = spinner->add<Group>();
    wheel.moveTo(display.screen.centre());
    for (int dot = 1; dot <= SPINNER_DOTS; ++dot) {
        // Angle and opacity grow together into a fading tail: dot 5 of 10 is half opaque at 180
        // degrees, dot 10 is solid at 360.
        const double share = static_cast<double>(dot) / SPINNER_DOTS;
        const Point place = Transform::place({}, 1, 1, 360 * share)(Point{SPINNER_RADIUS, 0});
        wheel.add<RectShape>(Rect::around(place, {SPINNER_DOT, SPINNER_DOT}), WHITE.withAlpha(share),
                             SPINNER_DOT / 2);
    }
    wheel.lifetime.eachFrame([&wheel] { wheel.rotation += SPINNER_DEGREES_PER_FRAME; });
}

}  // namespace velmora
