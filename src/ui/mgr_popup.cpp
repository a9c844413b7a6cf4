/*
 * Takes a dialog through its phases: open runs create and enter, while hide runs exit, animates
 * the view away, then calls afterExit and removes the scene.
 */
#include "ui/mgr_popup.h"

#include "platform/display/display.h"
#include "platform/display/shapes.h"

namespace velmora {

namespace {
constexpr Color DIALOG_SHADE = BLACK.withAlpha(0.5);
}

DialogScene::DialogScene(Display& display) : Group(display), view(add<Group>()) {
    // The view was added first, so the shade has to be sent behind it.
    add<TouchShield>(DIALOG_SHADE).toBack();
}

Group& PopupManager::stage() const {
    return display.stage();
}

void PopupManager::open(DialogScene& scene) {
    scene.create();
    scene.enter();
}

void PopupManager::hide(DialogScene& scene, SceneEffect effect) {
    if (scene.closing) return;
    scene.closing = true;
    // Lies above the view, so the dialog's own buttons get no touches while it leaves.
    scene.add<TouchShield>();
    scene.exit();
    scene.lifetime.animate(
        {effect.time},
        [&scene, effect, content = display.screen.content](double progress) {
            overlayPose(effect.kind, progress, content).leaving.applyTo(scene.view, content);
        },
        [&scene] {
            scene.isVisible = false;
            scene.afterExit();
            scene.removeSelf();
        });
}

}  // namespace velmora
