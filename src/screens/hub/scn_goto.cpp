#include "screens/hub/scn_goto.h"

namespace velmora {

void GotoScene::show(Phase phase) {
    if (phase != Phase::Did) return;
    ui.mgr_loading.show();
    pause = lifetime.after(100ms, [this] {
        ui.mgr_loading.hide();
        const auto way = paramsOr(GotoParams{.next = "scn_map"});
        scenes.go(way.next, fade(500ms), way.options);
    });
}

void GotoScene::destroy() {
    // The spinner lies above all scenes, and would stay for ever if something else ended the pause.
    if (pause.isPending()) ui.mgr_loading.hide();
}

}  // namespace velmora
