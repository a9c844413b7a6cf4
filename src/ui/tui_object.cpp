/*
 * Gives layout objects their lookup by id, their translation path and their layout. Lookups go
 * through `require`, which answers a missing element with a hidden object, so callers always get a
 * reference. Layout runs from parent to child: `tui_updateLayout` sets the anchor, then the size,
 * then the position, using values that the builder stored in the object.
 * `tui_updateChildrenLayout` repeats this from the same stored values.
 */
#include "ui/tui_object.h"

#include <fmt/format.h>

#include <array>

#include "platform/display/display.h"
#include "ui/tui_button.h"
#include "ui/tui_pictures.h"
#include "ui/ui_label.h"

namespace velmora {

namespace {

/// In the order of `TuiType`.
constexpr std::array<std::string_view, 11> TYPE_NAMES{"group",     "sprite", "spritegroup", "scale9sprite",
                                                      "rect",      "button", "label",       "labelbmf",
                                                      "inputtext", "tui",    "scrollview"};

}  // namespace

std::string_view nameOf(TuiType type) {
    // Depends on the names standing in the order of the enumeration, as does the cast in
    // `tuiTypeNamed`. A value beyond the list throws.
    return TYPE_NAMES.at(static_cast<std::size_t>(type));
}

std::optional<TuiType> tuiTypeNamed(std::string_view name) {
    const auto found = std::ranges::find(TYPE_NAMES, name);
    if (found == TYPE_NAMES.end()) return std::nullopt;
    return static_cast<TuiType>(found - TYPE_NAMES.begin());
}

TuiObject::TuiObject(Display& display, TuiType type) : LayoutGroup(display), tui_type(type) {
    if (type == TuiType::SpriteGroup || type == TuiType::Button || type == TuiType::Rect) setAnchor(0.5, 0.5);
}

// Returns the found object, or reports the gap and returns a hidden one of the right type. That
// object is kept under the wanted text, so asking again gives the same one while it exists.
template <typename Kind, typename StandIn>
Kind& TuiObject::require(Kind* found, std::string_view kind, std::string_view elementId) {
    if (found) return *found;

    const std::string wanted = fmt::format("{} {} in {}.tui", kind, elementId, filename);
    // A handler may still look into the layout that it has just removed; that is no fault of the file.
    if (!isRemoved()) display.missing.report("element", wanted);
    // The cast holds because the key begins with the kind, and each kind is always created with
    // the same type.
    if (TuiObject* known = standIns[wanted].get()) return static_cast<Kind&>(*known);

    // One invisible group holds these objects, so whatever callers do to them is not drawn.
    Group& hidden = backstage ? *backstage : add<Group>();
    hidden.isVisible = false;
    backstage = hidden;
    StandIn& standIn = hidden.add<StandIn>();
    standIn.filename = filename;
    standIns[wanted] = static_cast<TuiObject&>(standIn);
    return standIn;
}

TuiObject& TuiObject::element(std::string_view elementId) {
    return require(tui_all(elementId), "element", elementId);
}

TuiObject& TuiObject::group(std::string_view elementId) {
    TuiObject* found = tui_all(elementId);
    // An element that exists but is no group is treated as missing.
    return require(found && found->isTuiGroup() ? found : nullptr, "group", elementId);
}

TuiText& TuiObject::label(std::string_view elementId) {
    return require<TuiText, Label>(tui_all<TuiText>(elementId), "label", elementId);
}

TuiButton& TuiObject::button(std::string_view elementId) {
    return require(tui_all<TuiButton>(elementId), "button", elementId);
}

TuiImage& TuiObject::image(std::string_view elementId) {
    return require(tui_all<TuiImage>(elementId), "image", elementId);
}

void TuiObject::tui_all_type(TuiType type, const std::function<void(TuiObject&)>& visit) {
    if (!visit) return;
    forEach([&](DisplayObject& object) {
        auto* found = dynamic_cast<TuiObject*>(&object);
        if (found && found->tui_type == type) visit(*found);
    });
}

void TuiObject::tui_all_alltype(const std::function<void(DisplayObject&)>& visit) {
    if (visit) forEach(visit);
}

void TuiObject::forEachButton(const std::function<void(TuiButton&)>& visit) {
    forEach([&visit](DisplayObject& object) {
        if (auto* found = dynamic_cast<TuiButton*>(&object)) visit(*found);
    });
}

std::string TuiObject::get_full_id() const {
    std::string path = id;
    // Climbs the layout parents up to the nearest "root" or to the top. For "title" in "panel" in
    // "root" of the file "shop", the path grows to "panel.title" and "root.panel.title", and the
    // result is "shop.root.panel.title".
    for (const TuiObject* above = parent_obj.get(); above; above = above->parent_obj.get()) {
        path.insert(0, above->id + ".");
        if (above->id == "root") break;
    }
    return filename + "." + path;
}

bool TuiObject::isTuiGroup() const {
    // Decides whether an object may be a root, takes its size from the layout, and is measured by
    // its box instead of its drawn bounds.
    return tui_type != TuiType::Sprite && tui_type != TuiType::Label && tui_type != TuiType::InputText;
}

void TuiObject::placeAt(Point point) {
    moveTo(point);
    // Remembers the resting place, from which a button measures its dip.
    orgX = x;
    orgY = y;
}

void TuiObject::tui_updateLayout(const TuiObject* layoutParent) {
    tui_updateReference();
    if (isTuiGroup()) {
        // A group without a size in the layout becomes 0 by 0. Other objects keep the size of
        // their content.
        const Size size = _calcContentSize(display, tui_size, layoutParent, parentSize);
        setSize(size.width, size.height);
    }
    if (layoutParent) {
        moveTo(layoutParent->getChildPos(tui_pos));
    } else {
        // A root has no parent to measure from, so its position is used as plain coordinates and
        // its mode is ignored.
        setPos(tui_pos.x, tui_pos.y);
    }
    // Moves nothing; it records the new position in `orgX` and `orgY`.
    placeAt(position());
}

void TuiObject::tui_updateReference() {
    // The layout's vertical anchor runs the opposite way to the display's: 0.25 becomes 0.75.
    setAnchorPoint(tui_anchor.x, 1 - tui_anchor.y);
    arrange();
}

void TuiObject::tui_updateChildrenLayout() {
    tui_updateReference();
    forEach([this](DisplayObject& object) {
        // This object keeps its own size and position; only its anchor was refreshed above.
        auto* below = dynamic_cast<TuiObject*>(&object);
        // What has been moved out of its layout parent, such as a scroll view's content, keeps its place.
        if (below && below != this && below->parent_obj.get() == below->parent()) {
            below->tui_updateLayout(below->parent_obj.get());
        }
    });
}

Size tui_contentSize(const Display& display, const TuiObject* object) {
    // Without a layout parent, the screen's content area is the measure.
    if (!object) return display.screen.content;
    return object->isTuiGroup() ? object->boxSize() : object->drawnBounds().size();
}

Size _calcContentSize(const Display& display, const std::optional<TuiSize>& size,
                      const TuiObject* layoutParent, std::optional<Size> parentSize) {
    // A `parentSize` given for the load takes precedence over the layout parent at every depth,
    // since the builder copies it into each object.
    return size ? size->resolve(parentSize.value_or(tui_contentSize(display, layoutParent))) : Size{};
}

}  // namespace velmora
