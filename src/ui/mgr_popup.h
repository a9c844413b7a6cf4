#pragma once

#include "platform/display/group.h"
#include "platform/scene_effects.h"

namespace velmora {

/// A modal dialog above every scene. Its phases come in the order in which they are declared.
class DialogScene : public Group {
public:
    explicit DialogScene(Display& display);

    /// What the dialog shows; it lies above a shade that keeps touches from the game.
    Group& view;

protected:
    virtual void create() {}
    virtual void enter() {}
    virtual void exit() {}
    /// The dialog is no longer on the screen.
    virtual void afterExit() {}
    virtual void destroy() {}

private:
    friend class PopupManager;

    void onRemoved() final { destroy(); }

    bool closing = false;
};

/// Opens and closes dialog scenes.
class PopupManager {
public:
    explicit PopupManager(Display& display) : display(display) {}

    /// Opens a `Dialog(display, args...)`.
    template <std::derived_from<DialogScene> Dialog, typename... Args>
    Dialog& newDlgScene(Args&&... args) {
        auto& dialog = stage().add<Dialog>(std::forward<Args>(args)...);
        open(dialog);
        return dialog;
    }

    /// A dialog that is closing already goes on as it was.
    void hide(DialogScene& scene, SceneEffect effect = {});

private:
    Group& stage() const;
    static void open(DialogScene& scene);

    Display& display;
};

}  // namespace velmora
