/*
 * Builds picture buttons with an optional caption and runs their press cycle. A touch that begins
 * goes through press, which shows the pressed look and tells the listener; later phases go through
 * follow, which keeps that look in step with the finger and reports a release only for a touch
 * that ends inside. Outside a drag parent the button also takes the display's input focus; inside
 * one it goes by core.buttons.focused alone, a record that buttons share. letGo gives up both when
 * a touch is over or the button is disabled.
 */
#include "core/core.h"
#include "platform/display/image.h"
#include "ui/ui_text.h"

namespace velmora::ui_text {

namespace {

constexpr double PRESSED_SCALE = 1.1;
constexpr double DISABLED_ALPHA = 0.5;
constexpr Point HIGHLIGHT_SHIFT{1.5, 1.5};
constexpr Point SHADOW_SHIFT{-1, -1};

// The mean of the channels, which run from 0 to 1, picks the stronger side. White gives 1, above
// 127/255, so the dark shadow gets alpha 128 and the highlight 20; black gives 0, so the highlight
// gets 140 and the shadow 20.
Emboss embossUnder(Color caption) {
    const bool isBright = (caption.r + caption.g + caption.b) / 3 > 127.0 / 255;
    return {.highlight = Color::bytes(255, 255, 255, isBright ? 20 : 140),
            .shadow = Color::bytes(0, 0, 0, isBright ? 128 : 20)};
}

Image* addImage(Core& core, Group& parent, std::string_view name, std::optional<Size> size) {
    Image* image = core.mgr_res.newImage(parent, name);
    if (image && size) image->setSize(*size);
    return image;
}

void setVisible(const Handle<DisplayObject>& object, bool visible) {
    if (object) object->isVisible = visible;
}

}  // namespace

// Members are initialised in the order of their declaration, so options must stay ahead of the
// three handles, whose initialisers read it.
Button::Button(Display& display, Core& core, ButtonOptions given)
    : Widget(display),
      core(core),
      options(std::move(given)),
      normal(addPicture(options.defaultPicture)),
      over(addPicture(options.over)),
      disabled(addPicture(options.disabled)) {
    id = options.id;
    moveTo({options.x, options.y});
    _onEvent = options.onEvent;
    _onPress = options.onPress;
    _onRelease = options.onRelease;
    isActive = options.enabled;
    if (options.text) setText(*options.text);
    restoreDefault();
}

// A name makes a new image, while an object is moved into this group and to its origin. No picture
// or a null object gives null, which leaves the handle empty.
DisplayObject* Button::addPicture(const ButtonPicture& picture) {
    if (const auto* name = std::get_if<std::string>(&picture))
        return addImage(core, *this, *name, options.pictureSize);
    DisplayObject* const* object = std::get_if<DisplayObject*>(&picture);
    if (!object || !*object) return nullptr;
    insert(**object);
    (*object)->moveTo({});
    return *object;
}

void Button::setText(std::string caption) {
    textContent = std::move(caption);
    text.remove();
    shadow.remove();
    highlight.remove();

    // The texts are made anew rather than altered, because the emboss colours depend on the
    // caption's colour. The text is added last, so that it lies over the other two.
    const Color color = textColor.value_or(options.textColor);
    if (options.emboss) {
        const Emboss emboss = embossUnder(color);
        highlight = addCaption(HIGHLIGHT_SHIFT, emboss.highlight);
        shadow = addCaption(SHADOW_SHIFT, emboss.shadow);
    }
    text = addCaption({}, color);
}

Text& Button::addCaption(Point position, Color color) {
    const Size box = options.textBox.value_or(Size{});
    auto& caption = add<Text>(textContent, TextStyle{options.size, TextAlign::Left, box.width, box.height});
    // The offset applies to all three texts, so the emboss keeps its distance from the caption.
    caption.moveTo(position + Point{0, options.offset});
    caption.color = color;
    return caption;
}

void Button::restoreDefault() {
    // A disabled button without a picture for that state keeps its normal one, at half alpha.
    setVisible(normal, isActive || !disabled);
    setVisible(disabled, !isActive);
    setVisible(over, false);
    if (normal && !disabled) normal->alpha = isActive ? 1 : DISABLED_ALPHA;
    setScale(1);
}

void Button::setEnabled(bool flag) {
    if (flag == isActive) return;
    isActive = flag;
    // Ends a touch in progress, so that follow no longer finds it held and reports no release.
    if (!isActive) letGo();
    restoreDefault();
}

void Button::showPressed(bool down) {
    if (over) {
        over->isVisible = down;
        setVisible(normal, !down);
    } else {
        setScale(down ? PRESSED_SCALE : 1);
    }
}

bool Button::handleTouch(const TouchEvent& event) {
    bool taken = true;
    // A disabled button does not react, yet still counts the touch as taken outside a drag parent.
    if (isActive) taken = event.phase == TouchPhase::Began ? press(event) : follow(event);
    return taken && !inDragParent;
}

bool Button::press(const TouchEvent& event) {
    showPressed(true);
    const bool taken = notifyPress(event);
    // The listener may have disabled or removed the button, which must not take the focus after
    // that.
    if (!isActive || isRemoved()) return taken;
    if (inDragParent) {
        core.buttons.btnPress.emit(*this);
    } else {
        display.input.setFocus(this);
        isFocus = true;
    }
    core.buttons.focused = *this;
    return taken;
}

bool Button::follow(const TouchEvent& event) {
    const bool holdsTouch = inDragParent ? core.buttons.focused.get() == this : isFocus;
    if (!holdsTouch) return true;
    const bool inside = contentBounds().contains(event.point());
    showPressed(inside && !event.isOver());
    if (!event.isOver()) return true;
    // Let go before the listener runs, so that it finds the focus free.
    letGo();
    return event.phase == TouchPhase::Ended && inside ? notifyRelease(event) : true;
}

// Each holder is compared with this button first, so that disabling one button does not end a
// touch on another.
void Button::letGo() {
    if (display.input.focus() == this) display.input.setFocus(nullptr);
    if (core.buttons.focused.get() == this) core.buttons.focused = {};
    isFocus = false;
}

Button& newButton(Core& core, Group& parent, ButtonOptions options) {
    return parent.add<Button>(core, std::move(options));
}

sptools::Widget& newDisplayObject(Core& core, Group& parent, const DisplayObjectOptions& options) {
    auto& group = parent.add<sptools::Widget>();
    if (!options.filename.empty()) addImage(core, group, options.filename, options.size);
    group.moveTo({options.x, options.y});
    return group;
}

}  // namespace velmora::ui_text
