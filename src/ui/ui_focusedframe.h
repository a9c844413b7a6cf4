#pragma once

#include "ui/asprite.h"

namespace velmora {

/// How a focus frame is made.
struct FocusOptions {
    Rect rect;         ///< The area to darken.
    Rect focusedRect;  ///< Left clear. The strips count it from the corner of `rect`, the mask from (0, 0).
    Color color = BLACK;
    double alpha = 0.5;
    bool blockTouch = false;  ///< Only the clear rectangle lets touches through.
};

/// Darkens everything but one rectangle, and points at that with an arrow.
class FocusFrame : public Group {
public:
    FocusFrame(Display& display, Core& core, SpriteDataPtr commonSpriteData, const FocusOptions& options);

    Handle<Image> focus_mask;
    Handle<ASprite> arrowSprite;

    void clear() { removeSelf(); }

private:
    void addStrips(const FocusOptions& options);
};

}  // namespace velmora
