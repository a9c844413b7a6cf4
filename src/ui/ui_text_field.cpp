/*
 * Makes an editable text in one of two forms behind the same interface. newText picks the
 * simulator's form when there are bounds and the core reports a simulator, and the device's own
 * field otherwise. The simulator's form pairs a label in a clipped box with a drawn keyboard:
 * typed text reaches the label through show, while setText must also refill the keyboard's buffer.
 * The device's form hands calls on to its field.
 */
#include "core/core.h"
#include "core/sptools_system.h"
#include "ui/ui_text.h"

namespace velmora::ui_text {

namespace {

/// A screen is dense when a pixel is less than this many units.
constexpr double DENSE_SCREEN = 0.5;
/// Apple's fields draw a background in the systems after this one.
constexpr int LAST_BARE_VERSION = 4;

constexpr double BOX_MARGIN = 2;
constexpr double BOX_RADIUS = 2;
constexpr Color BOX_FILL = Color::bytes(180, 180, 180);
constexpr Stroke BOX_STROKE{1, Color::bytes(140, 140, 140)};

// A given size is halved, but the default is not; a dense screen other than Android's doubles
// either. A size of 30 gives 15, or 30 when dense; no size gives 20, or 40 when dense.
double deviceFontSize(const Core& core, std::optional<double> size) {
    const bool isDense =
        !sptools::isAndroid(core) && core.engine.display.screen.unitsPerPixel() < DENSE_SCREEN;
    return (size ? *size / 2 : DEFAULT_SIZE) * (isDense ? 2 : 1);
}

bool drawsBackground(const Core& core) {
    if (!sptools::isApple(core)) return TextFieldOptions().hasBackground;
    const std::string& version = core.engine.host.device.facts.platformVersion;
    // The major version is compared as a number, since as text "10" would sort before "4". "10.3"
    // gives 10 and a background, "4.3" gives 4 and none. Without a dot, find returns npos and the
    // whole string is used.
    return Value(version.substr(0, version.find('.'))).toInt() > LAST_BARE_VERSION;
}

TextAlign deviceAlign(Align align) {
    if (align == Align::Center) return TextAlign::Center;
    // Multiline falls in with Left here; the wrapping is asked for by isMultiLine instead.
    return align == Align::Right ? TextAlign::Right : TextAlign::Left;
}

/// The device's own field, typed into with the device's keyboard.
class DeviceText final : public InputText {
public:
    DeviceText(Display& display, const Core& core, const TextOptions& options) : InputText(display) {
        // The handle stays empty then, which is why each method below tests it.
        if (!options.bounds || !options.text) return;
        field = add<TextField>(
            TextFieldOptions{.bounds = *options.bounds,
                             .fontSize = deviceFontSize(core, options.size),
                             .align = deviceAlign(options.align),
                             .isMultiLine = options.isMultiLine,
                             .isSecure = options.isSecure,
                             .hasBackground = options.hasBackground.value_or(drawsBackground(core)),
                             .inputType = options.inputType});
        field->setTextColor(options.textColor);
        field->setText(*options.text);
        // Set after the first text, so that filling the field cannot reach the listener. The
        // listener is copied, because options is only a reference and the field lives on.
        field->onEdit = [this, onInputEvent = options.onInputEvent](const EditEvent& event) {
            // The keyboard is closed before the listener hears of it, so a listener that wants it
            // open can call setFocus again.
            if (event.phase == EditPhase::Submitted) setFocus(false);
            if (onInputEvent) onInputEvent(event);
        };
    }

    void setText(const std::string& text) override {
        if (field) field->setText(text);
    }

    std::string getText() const override { return field ? field->text() : ""; }

    void setTextColor(double r, double g, double b, double a) override {
        if (field) field->setTextColor(Color::bytes(r, g, b, a));
    }

    void setFocus(bool flag) override {
        // Acts only on a change. Clearing the focus for a field that does not have it could close
        // the keyboard of another field.
        if (field && flag != field->hasKeyboard())
            display.input.setKeyboardFocus(flag ? field.get() : nullptr);
    }

    void setPos(double newX, double newY) override {
        if (field) field->moveTo({newX, newY});
    }

    Point getPos() const override { return field ? field->position() : Point{}; }

private:
    Handle<TextField> field;
};

/// A label in a box, typed into with the keyboard that the game draws.
class SimulatorText final : public InputText {
public:
    // Needs bounds, which are read here without a test; newText chooses this class only when they
    // are set.
    SimulatorText(Display& display, Core& core, const TextOptions& options)
        : InputText(display),
          window(add<Group>()),
          label(newLabel(core, window,
                         {.bounds = options.bounds,
                          .size = options.size.value_or(DEFAULT_SIZE),
                          .textColor = options.textColor,
                          .align = options.align})) {
        auto& box = window.add<RectShape>(options.bounds->grown(BOX_MARGIN), BOX_FILL, BOX_RADIUS);
        box.stroke = BOX_STROKE;
        // The box was added after the label and would cover it.
        box.toBack();
        window.clip = box.drawnBounds().grown(BOX_STROKE.width);
        // A label made without text holds a space. This clears it, so that getText, which the
        // keyboard also uses, starts out empty.
        label.setText();
        kb = display.stage().add<Keyboard>();
        kb->registerInput(window,
                          {[this](const std::string& text) { show(text); }, [this] { return getText(); }});
    }

    void setText(const std::string& text) override {
        show(text);
        // Or the next key would bring the old text back.
        if (kb) kb->setBuffer(text);
    }

    std::string getText() const override { return label.getText(); }
    void setTextColor(double r, double g, double b, double a) override { label.setTextColor(r, g, b, a); }

    void setFocus(bool flag) override {
        if (kb) flag ? kb->show() : kb->hide();
    }

    // Moves the whole group, in which box and label were laid out at the bounds, so the position
    // is a shift from there and not the corner of the box.
    void setPos(double newX, double newY) override { moveTo({newX, newY}); }
    Point getPos() const override { return position(); }

private:
    /// A text that is too long leaves at the left, so that its end stays in view.
    void show(const std::string& text) {
        // The text has to be set first, because the bounds read below are those of the new text.
        label.setText(text);
        const double right = window.clip->right() - BOX_STROKE.width - BOX_MARGIN;
        // With right at 300, a text that ends at 340 is moved to x = -40, and one that ends at 280
        // stays at 0.
        label.x = std::min(0.0, right - label.localBounds().value().right());
    }

    // The keyboard's callbacks capture this, and it is a child of the stage, so removing this
    // group would not take it along.
    void onRemoved() override { kb.remove(); }

    Group& window;  ///< The box with its label, so that a touch on either opens the keyboard.
    // Must stay declared after window, to which its initialiser adds it.
    Label& label;
};

}  // namespace

InputText& newText(Core& core, Group& parent, const TextOptions& options) {
    InputText* input = nullptr;
    if (options.bounds && sptools::isSimulator(core)) {
        input = &parent.add<SimulatorText>(core, options);
    } else {
        input = &parent.add<DeviceText>(core, options);
    }
    if (options.focusKeyboard) input->setFocus();
    return *input;
}

}  // namespace velmora::ui_text
