#pragma once

#include "ui/mgr_tui.h"

namespace velmora {

enum ListStyle { LIST_STYLE_VERTICAL, LIST_STYLE_HORIZONTAL };

/// The image of the game's more-arrow.
inline constexpr const char* LIST_ARROW = "images/down_arrow.png";

/// The rows, the scrolling and the more-arrow of a `CustomList`. Its origin is its centre; indices count
/// from 1. While the rows overflow the list, the strip that the arrow bobs over is kept free of them: the
/// window onto the rows ends where the arrow begins, or in a vertical list above a row that would show cut in
/// half. The arrow lies wholly inside the list's frame, its tip on the frame's far edge.
class ListView : public Group {
public:
    const ListStyle style;
    /// Empty after `uninit`.
    Handle<ScrollView> scrollView;
    /// Where the rows are not drawn while the arrow may show; a finger there still drags them.
    Handle<RectShape> arrowBand;
    Handle<Image> arrowSprite;
    std::vector<Handle<TuiObject>> layerItems;

    int count() const { return static_cast<int>(layerItems.size()); }
    /// The total size of the rows along the list.
    double extent() const { return offsetOf(count() + 1); }

    /// For `onItemCreate`: a row that holds the layout, centred, takes as much room as the box of the
    /// layout's root, and forwards its events. Relative sizes follow `parentSize`, or else the list's size.
    TuiObject& loadRow(const std::string& file, int index, std::optional<Size> parentSize = {});
    /// For `onItemCreate`: an empty row to fill by hand.
    TuiObject& newRow() { return add<TuiObject>(); }
    /// Where a row's events go: a drag along the list scrolls it, and a touch that ends is an item event.
    bool onTUIEvent(int index, const TuiEvent& event);

    void setLocked(bool lock);
    void scrollToHead();
    void scrollToTail();
    /// Brings the row to the top of a vertical list, or to the middle of a horizontal one.
    void scrollTo(int index);
    /// Shows the arrow while there is more to scroll to, and tells whether it does.
    bool resetArrow();

protected:
    ListView(Display& display, TuiManager& mgr_tui, ListStyle style, ScrollOptions scrolling,
             const std::string& arrowfile);

    virtual void itemTouched(int index, const TuiEvent& event) = 0;
    void insertRow(int index, TuiObject& row);
    /// Closes the gap; the row itself is left as it is.
    void takeRow(int index);

private:
    bool isVertical() const { return style == LIST_STYLE_VERTICAL; }
    double along(Point point) const { return isVertical() ? point.y : point.x; }
    Point onAxis(double distance) const { return isVertical() ? Point{0, distance} : Point{distance, 0}; }
    double listLength() const { return along({viewSize.width, viewSize.height}); }
    /// The window onto the rows, along the list.
    double viewLength() const { return listLength() - keptFree; }
    /// How far into the list the arrow reaches as it bobs.
    double arrowReach() const;
    /// How much of `room` a vertical list's window takes at rest, so that no row shows cut through its
    /// middle.
    double windowAtRest(double room) const;
    double offsetOf(int index) const;
    void shiftRows(int first, double distance);
    void updateExtent();
    void fitWindow();
    void scrollAlong(double position, Millis time);
    void addArrow(const std::string& file);

    TuiManager& mgr_tui;
    Size viewSize;
    double keptFree = 0;           ///< Of the list's length, at its end, for the arrow.
    std::vector<double> rowSizes;  ///< As each row was when it was placed.
};

}  // namespace velmora
