/*
 * Runs scene and overlay changes as queued steps, one at a time. A step ends the running
 * transition it would disturb, tells the old scene it is leaving, creates the new one and begins a
 * transition. The scheduler then drives the poses, and the end of the animation comes back through
 * the same queue to dismiss the old scene and tell the new one that it is shown. Touch guards are
 * brought up to date after each step.
 */
#include "platform/scenes.h"

#include <utility>

#include "platform/display/display.h"
#include "platform/display/shapes.h"

namespace velmora {

// The layers join the root in the order in which the class declares them, which puts the shield
// between scenes and overlay and the curtain last.
Scenes::Scenes(Display& display)
    : display(display),
      lifetime(display.scheduler),
      sceneLayer(display.sceneRoot().add<Group>()),
      modalShield(display.sceneRoot().add<TouchShield>()),
      overlayLayer(display.sceneRoot().add<Group>()),
      curtain(display.sceneRoot().add<RectShape>(display.screen.visibleRect(), BLACK)) {
    curtain.alpha = 0;
    updateTouchGuards();
}

void Scenes::define(const std::string& name, Factory factory) {
    factories[name] = std::move(factory);
}

std::vector<std::string> Scenes::names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories) {
        names.push_back(name);
    }
    return names;
}

void Scenes::go(const std::string& name, SceneEffect effect, std::any params) {
    if (!require(name)) return;
    enqueue([this, name, effect, params = std::move(params)] {
        // Settles a transition still under way, so that its leaving scene is dismissed before the
        // current one takes that place.
        finish(sceneChange);
        closeOverlay({});
        // Kept aside because open() overwrites the current scene's handle.
        const Handle<Scene> leaving = scene;
        if (leaving) {
            leave(*leaving);
            // Two visits to one scene never overlap: the new one may read what the old one stores as it goes.
            if (leaving->name() == name) dismiss(*leaving);
        }
        open(scene, sceneLayer, name, params);
        begin(sceneChange, effect, leaving, scene);
    });
}

void Scenes::showOverlay(const std::string& name, SceneEffect effect, std::any params) {
    if (!require(name)) return;
    enqueue([this, name, effect, params = std::move(params)] {
        closeOverlay({});
        open(shownOverlay, overlayLayer, name, params);
        begin(overlayChange, effect, {}, shownOverlay);
    });
}

void Scenes::hideOverlay(SceneEffect effect) {
    enqueue([this, effect] {
        // Tested when the step runs, not when it is asked for. Without the test, a second hide
        // would cut short the closing transition, because closeOverlay() finishes it first.
        if (shownOverlay) closeOverlay(effect);
    });
}

void Scenes::clear() {
    // Whatever the scenes ask for on their way out is dropped.
    stepping = true;
    for (const Handle<Scene>& each : {overlayChange.leaving, shownOverlay, sceneChange.leaving, scene}) {
        if (!each) continue;
        each->destroy();
        each->removeSelf();
    }
    finish(overlayChange);
    finish(sceneChange);
    steps.clear();
    stepping = false;
    updateTouchGuards();
}

// Runs the step at once when idle. A call from inside a running step only appends, and the outer
// loop picks it up afterwards, so steps never nest.
void Scenes::enqueue(std::function<void()> step) {
    steps.push_back(std::move(step));
    if (stepping) return;
    stepping = true;
    while (!steps.empty()) {
        // Moved out before it runs, as the step may itself add to the queue.
        const auto next = std::move(steps.front());
        steps.pop_front();
        next();
        updateTouchGuards();
    }
    stepping = false;
}

bool Scenes::require(const std::string& name) {
    if (!isDefined(name)) display.missing.report("scene", name);
    return isDefined(name);
}

void Scenes::open(Handle<Scene>& slot, Group& layer, const std::string& name, std::any params) {
    Scene& opened = factories.at(name)(layer);
    opened.sceneName = name;
    opened.parameters = std::move(params);
    // The name, parameters and slot are set before create(), which may already ask for them.
    slot = opened;
    opened.create();
    opened.show(Phase::Will);
}

void Scenes::closeOverlay(SceneEffect effect) {
    // An overlay still coming in thus gets its "did" show before its "will" hide.
    finish(overlayChange);
    const Handle<Scene> leaving = std::exchange(shownOverlay, {});
    if (!leaving) return;
    leave(*leaving);
    begin(overlayChange, effect, leaving, {});
}

void Scenes::begin(Change& change, SceneEffect effect, Handle<Scene> leaving, Handle<Scene> entering) {
    change = {true, effect, std::move(leaving), std::move(entering)};
    // Without an effect or a time there is no animation, and both "did" phases follow within the
    // same step.
    if (effect.kind == EffectKind::None || effect.time <= 0ms) {
        finish(change);
        return;
    }
    // Sets the starting pose now, so the entering view is not seen at its final place before the
    // animation's first frame.
    pose(change, 0);
    // The callbacks hold a reference to the change, which must therefore be one of the two members
    // and not a local copy. Completion goes through the queue, so changes asked for in the last
    // phases wait their turn.
    change.animation = lifetime.animate(
        {.time = effect.time}, [this, &change](double progress) { pose(change, progress); },
        [this, &change] { enqueue([this, &change] { finish(change); }); });
}

void Scenes::pose(const Change& change, double progress) {
    const Size content = display.screen.content;
    // Told apart by address, and an overlay's transition leaves the curtain alone.
    const bool isOverlay = &change == &overlayChange;
    const EffectPose pose = isOverlay ? overlayPose(change.effect.kind, progress, content)
                                      : scenePose(change.effect.kind, progress, content);
    if (change.leaving) pose.leaving.applyTo(*change.leaving, content);
    if (change.entering) pose.entering.applyTo(*change.entering, content);
    if (!isOverlay) curtain.alpha = pose.darkness;
}

void Scenes::finish(Change& change) {
    if (!change.running) return;
    change.animation.cancel();
    pose(change, 1);
    // Emptied before the phases are called, so a scene that asks in its "did" phase no longer
    // finds this change running.
    const Change ended = std::exchange(change, {});
    if (ended.leaving) dismiss(*ended.leaving);
    if (ended.entering) ended.entering->show(Phase::Did);
}

void Scenes::updateTouchGuards() {
    // The shield stays up while an overlay closes, when its handle is already empty.
    modalShield.isVisible = shownOverlay || overlayChange.running;
    display.input.setWithheld(isChanging());
}

void Scenes::leave(Scene& leaving) {
    leaving.hide(Phase::Will);
    // A visit ends when it is left: only its picture stays for the transition, and nothing of it acts on.
    leaving.freeze();
}

void Scenes::dismiss(Scene& leaving) {
    leaving.hide(Phase::Did);
    leaving.destroy();
    leaving.removeSelf();
}

}  // namespace velmora
