/*
 * Builds the drawn elements of a layout: an image, a nine-slice picture and a filled rectangle.
 * Constructors add the child shapes once, and `arrange` fits them to the box afterwards, for
 * instance when `setSize` changes it. The nine-slice picture runs the same `slice` twice, over the
 * texture and over the box, so that cell n of one fills cell n of the other.
 */
#include "ui/tui_pictures.h"

namespace velmora {

namespace {

using Edges = std::array<double, 4>;

/// The edges of the three bands of one side. Borders that do not fit share the length.
Edges cut(double start, double length, double first, double last) {
    length = std::max(length, 0.0);
    // With a length of 30 and borders of 20 and 40, the factor is 0.5 and the edges are 0, 10, 10
    // and 30: the middle band is empty and no band has a negative size. Two zero borders never
    // reach the division.
    const double squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

/// Row by row.
std::array<Rect, 9> slice(const Rect& whole, const Insets& insets) {
    const Edges xs = cut(whole.x, whole.width, insets.left, insets.right);
    const Edges ys = cut(whole.y, whole.height, insets.top, insets.bottom);
    std::array<Rect, 9> cells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const std::size_t column = index % 3;
        const std::size_t row = index / 3;
        cells[index] = {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
    }
    return cells;
}

double orThird(double inset, double length) {
    return inset > 0 ? inset : std::floor(length / 3);
}

}  // namespace

TuiImage::TuiImage(Display& display, Picture picture, TuiType type)
    : TuiObject(display, type), obj_bg(add<Image>(std::move(picture))) {
    tui_content_width = obj_bg.width();
    tui_content_height = obj_bg.height();
}

void TuiImage::arrange() {
    // Only a `Sprite` hands its own anchor on; a `SpriteGroup` leaves the picture's anchor alone.
    if (tui_type == TuiType::Sprite) obj_bg.setAnchorPoint(anchorX, anchorY);
}

TuiScale9Sprite::TuiScale9Sprite(Display& display, const Picture& picture, Size imagesize, Insets given)
    : TuiObject(display, TuiType::Scale9Sprite),
      insets{orThird(given.left, imagesize.width), orThird(given.top, imagesize.height),
             orThird(given.right, imagesize.width), orThird(given.bottom, imagesize.height)} {
    const auto frames = slice({picture.area.x, picture.area.y, imagesize.width, imagesize.height}, insets);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        pieces[index] = &add<Image>(Picture(picture.texture, frames[index]));
        // `arrange` moves the pieces by the top-left corners of their cells.
        pieces[index]->setAnchorPoint(0, 0);
    }
}

void TuiScale9Sprite::arrange() {
    // The insets measured on the picture are reused here, so a wider box stretches only the middle
    // bands.
    const auto cells = slice(anchored(boxSize()), insets);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        pieces[index]->moveTo({cells[index].x, cells[index].y});
        pieces[index]->setSize(cells[index].size());
    }
}

TuiRect::TuiRect(Display& display, Color color)
    : TuiObject(display, TuiType::Rect), bg(add<RectShape>(Rect{}, color)) {
    // With this anchor the rectangle grows up and to the right, so `arrange` need only set its
    // size.
    bg.setAnchorPoint(0, 1);
}

void TuiRect::arrange() {
    bg.size = boxSize();
}

}  // namespace velmora
