#pragma once

#include "core/json.h"
#include "platform/widgets/scroll_view.h"
#include "ui/tui_pictures.h"
#include "ui/ui_label.h"

namespace velmora {

/// An image file, or a frame of a sheet.
struct ImageReference {
    std::string sheet;  ///< The sheet's description; empty when `name` is a file.
    std::string name;
};

/// One node of a layout file. docs/layouts.md tells what each field does.
struct TuiNode {
    /// Takes any JSON: a field of the wrong form counts as absent.
    static TuiNode parse(const Json& source, const std::string& filename);

    std::optional<TuiType> type;  ///< None when the file names no known type.
    std::string id;
    std::string filename;
    TuiPosition pos;
    Point anchor;
    std::optional<TuiSize> boxsize;
    std::optional<TuiSize> contentsize;
    Point scale{1, 1};  ///< Negative on a flipped axis.
    double rotation = 0;
    double alpha = 1;
    BlendMode blendmode = BlendMode::Normal;
    bool touchable = false;
    std::vector<TuiNode> children;

    ImageReference image;  ///< Also a button's "imagedefault".
    ImageReference imageover;
    std::optional<Size> imagesize;
    Insets insets;

    LabelOptions lettering;  ///< Of labels and input fields; a rectangle takes its colour.
    bool focusKeyboard = false;

    std::string tui;
    ScrollOptions scrolling;

    const std::optional<TuiSize>& size() const { return boxsize ? boxsize : contentsize; }
};

}  // namespace velmora
