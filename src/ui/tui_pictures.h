#pragma once

#include <array>

#include "platform/display/image.h"
#include "platform/display/shapes.h"
#include "ui/tui_object.h"

namespace velmora {

/// A layout's image: placed by its anchor as a `Sprite`, centred under its children as a `SpriteGroup`.
class TuiImage : public TuiObject {
public:
    explicit TuiImage(Display& display, Picture picture = {}, TuiType type = TuiType::Sprite);

    Image& obj_bg;

    void setPicture(Picture picture) { obj_bg.setPicture(std::move(picture)); }

protected:
    void arrange() override;
};

/// The widths of a nine-slice picture's borders; 0 stands for a third of the picture.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// A picture stretched over the box, placed by its anchor, whose corners keep their size.
class TuiScale9Sprite : public TuiObject {
public:
    TuiScale9Sprite(Display& display, const Picture& picture, Size imagesize, Insets insets);

    enum Piece { obj_tl, obj_tc, obj_tr, obj_cl, obj_cc, obj_cr, obj_bl, obj_bc, obj_br };

    Image& piece(Piece which) const { return *pieces.at(which); }

protected:
    void arrange() override;

private:
    Insets insets;
    std::array<Image*, 9> pieces{};
};

/// A filled rectangle whose bottom-left corner is at the origin.
class TuiRect : public TuiObject {
public:
    TuiRect(Display& display, Color color);

    RectShape& bg;

protected:
    void arrange() override;
};

}  // namespace velmora
