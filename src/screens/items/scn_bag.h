#pragma once

#include "screens/screen.h"
#include "widgets/bag_grid.h"

namespace velmora {

/// What both bag scenes are made of: the layout, and the grid on the page at which it was last left.
class BagSceneBase : public Screen {
protected:
    /// `page` outlives the visit.
    BagSceneBase(Display& display, const ScreenContext& context, int& page, BagGridOptions options);

    void create() override;
    void destroy() override { page = grid.pageId(); }

    BagGrid grid;

private:
    int& page;
};

/// The bag alone, to page through and arrange.
class BagScene final : public BagSceneBase {
public:
    BagScene(Display& display, const ScreenContext& context, int& page)
        : BagSceneBase(display, context, page, {}) {}

private:
    void create() override;
    void fillScreen(TuiObject& lone) const;
};

}  // namespace velmora
