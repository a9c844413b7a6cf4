#pragma once

#include "screens/screen_params.h"
#include "widgets/controls.h"

namespace velmora {

class Online;

/// What every scene and overlay is given.
struct ScreenContext {
    Widgets& widgets;
    Online& online;
};

/// The base of every scene. One is made for each visit and does its building in `create`.
class Screen : public Scene, protected Controls {
public:
    Screen(Display& display, const ScreenContext& context)
        : Scene(display), Controls(context.widgets, *this), context(context) {}

protected:
    const ScreenContext& context;

    /// What the opener handed over, or else a record of defaults.
    template <typename Params>
    Params paramsOr(Params fallback = {}) const {
        const Params* given = params<Params>();
        return given ? *given : std::move(fallback);
    }

    /// Runs on every frame, as a task of `te`, until the screen goes.
    Task everyFrame(std::string name, std::function<void()> step);
    /// Stretches a centred background over the whole screen.
    void stretchOverScreen(DisplayObject& background) const;
    /// Fills the layout's "layerBG" with a wallpaper that drifts diagonally for ever.
    void addDriftingBackground(const std::string& imageName);
};

/// The base of every modal overlay.
class Overlay : public Screen {
public:
    using Screen::Screen;

protected:
    /// How most overlays begin: the sound "pop", then the layout.
    TuiObject& popUp(const std::string& file, TuiCache cache = TuiCache::Use);
    /// Does nothing when another overlay has taken this one's place.
    void close(SceneEffect effect = fade(300ms));
    /// Closes the overlay from an element.
    void closeOn(const std::string& elementId, SceneEffect effect = fade(300ms));

    /// With this set in `create`, the screen behind is dark from the end of the overlay's entrance to the
    /// start of its exit. It suits overlays that slide, whose layout cannot carry the dark along.
    bool hasBackdrop = false;
    void show(Phase phase) override;
    void hide(Phase phase) override;

private:
    Handle<DisplayObject> backdrop;
};

}  // namespace velmora
