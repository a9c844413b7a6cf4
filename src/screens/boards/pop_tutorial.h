#pragma once

#include "screens/screen.h"

namespace velmora {

/// The parameter of "pop_tutorial".
enum class TutorialKind { Match, Bomb };

/// Shows how to make a line, or how to use a bomb. Closing it lets the level board go on, and it is never
/// shown again.
class TutorialOverlay final : public Overlay {
public:
    using Overlay::Overlay;

    static void open(Scenes& scenes, TutorialKind kind) {
        scenes.showOverlay("pop_tutorial", zoomInOut(200ms), kind);
    }

private:
    void create() override;
    void hide(Phase phase) override;
    bool isAboutBombs() const { return paramsOr(TutorialKind::Match) == TutorialKind::Bomb; }
};

}  // namespace velmora
