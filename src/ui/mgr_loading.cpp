/*
 * Shows a shade over the visible screen, with a looping spinner when sprite data is supplied, and
 * takes both down by removing their one group.
 */
#include "ui/mgr_loading.h"

#include "core/core.h"
#include "platform/display/shapes.h"
#include "ui/asprite.h"

namespace velmora {

namespace {
constexpr Color SHADE = BLACK.withAlpha(0.8);
}

void LoadingOverlay::show() {
    // A second call while the overlay is up adds nothing, so one hide() is enough.
    if (group) return;
    Display& display = core.engine.display;
    group = display.stage().add<Group>();
    group->id = "mgr_loading";
    group->add<RectShape>(display.screen.visibleRect(), SHADE);
    if (commonSpriteData)
        playLooping(core, *group, commonSpriteData(),
                    {.animation = "senary", .position = display.centre(), .seconds = 1});
}

void LoadingOverlay::hide() {
    core.log.debug({"mgr_loading", "hide"});
    group.remove();
}

}  // namespace velmora
