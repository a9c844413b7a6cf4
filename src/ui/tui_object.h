#pragma once

#include <map>

#include "ui/ui_group.h"

namespace velmora {

class TuiButton;
class TuiImage;
class TuiText;

/// The kinds of layout object. A "sprite" node with children is a `SpriteGroup`.
enum class TuiType {
    Group,
    Sprite,
    SpriteGroup,
    Scale9Sprite,
    Rect,
    Button,
    Label,
    LabelBMF,
    InputText,
    Tui,
    ScrollView,
};

/// The name that layout files use: "scale9sprite".
std::string_view nameOf(TuiType type);
std::optional<TuiType> tuiTypeNamed(std::string_view name);

/// One element of a layout, and the way to the elements below it.
class TuiObject : public LayoutGroup {
public:
    explicit TuiObject(Display& display, TuiType type = TuiType::Group);

    const TuiType tui_type;
    std::string filename;  ///< The name of the layout that the element comes from: "pop_msgbox".
    Handle<TuiObject> parent_obj;
    TuiPosition tui_pos;
    Point tui_anchor;  ///< From the left and from the bottom.
    std::optional<TuiSize> tui_size;
    /// What the size follows instead of the parent's box, when the load was given one.
    std::optional<Size> parentSize;
    /// Where the layout put it. A button goes back to this height after every press.
    double orgX = 0;
    double orgY = 0;
    /// The room that it takes as a row of a list, instead of its drawn size.
    std::optional<double> fixedWidth;
    std::optional<double> fixedHeight;

    // These always give something to work on. An element that is absent or of another kind is reported as
    // missing, and a hidden stand-in takes its place.
    TuiObject& element(std::string_view elementId);
    /// Any element that has a box to place things in.
    TuiObject& group(std::string_view elementId);
    /// A label of either kind.
    TuiText& label(std::string_view elementId);
    TuiButton& button(std::string_view elementId);
    TuiImage& image(std::string_view elementId);

    /// The first `T` with the id, or null. Every walk starts with this object, goes depth first, and covers
    /// what code has inserted.
    template <typename T = TuiObject>
    T* tui_all(std::string_view elementId) {
        return static_cast<T*>(find([elementId](DisplayObject& object) {
            return object.id == elementId && dynamic_cast<T*>(&object);
        }));
    }
    void tui_all_type(TuiType type, const std::function<void(TuiObject&)>& visit);
    void tui_all_alltype(const std::function<void(DisplayObject&)>& visit);
    /// `tui_all_type` for buttons.
    void forEachButton(const std::function<void(TuiButton&)>& visit);
    void tui_removeSelf() { removeSelf(); }

    /// The key of the element's string: "pop_msgbox.root.pnl.lblMsg".
    std::string get_full_id() const;
    /// False for images, labels and input fields, which place no children.
    bool isTuiGroup() const;
    /// Moves the element for good: `orgX` and `orgY` follow.
    void placeAt(Point point);

    /// Sizes and places the element in its layout parent; null for the root of a load.
    void tui_updateLayout(const TuiObject* layoutParent);
    void tui_updateReference();
    /// Lays every element below out again, each in its own layout parent.
    void tui_updateChildrenLayout();

    ElementFacts describe() const override { return {.type = std::string(nameOf(tui_type))}; }

private:
    template <typename Kind, typename StandIn = Kind>
    Kind& require(Kind* found, std::string_view kind, std::string_view elementId);

    Handle<Group> backstage;  ///< Hidden, so that nothing done to a stand-in shows.
    std::map<std::string, Handle<TuiObject>> standIns;
};

/// The size that an object offers its children; the content area for none.
Size tui_contentSize(const Display& display, const TuiObject* object);
/// Resolves a size against the load's parent size, or else against the layout parent. None is 0 by 0.
Size _calcContentSize(const Display& display, const std::optional<TuiSize>& size,
                      const TuiObject* layoutParent, std::optional<Size> parentSize);

}  // namespace velmora
