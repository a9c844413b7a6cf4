#pragma once

#include "screens/screen.h"

namespace velmora {

/// The makers' logo, which pops in at every start and then fades to the title. It cannot be skipped.
class SplashScene final : public Screen {
public:
    using Screen::Screen;

    /// From creation to the change to the title, which then fades in.
    static constexpr Millis DURATION = 100ms + 400ms + 300ms + 120ms + 1800ms;

private:
    void create() override;
    /// Hides the logo after `before`, pops it in after `after` more, and holds it for `hold`.
    void popIn(const std::string& elementId, Millis before, Millis after, Millis hold);
    void onSequenceEnded();

    int unfinished = 0;
};

}  // namespace velmora
