/*
 * Builds the interface services over one `Core` and keeps them together for as long as the `Ui`
 * lives.
 */
#pragma once

#include "core/core.h"
#include "ui/aparticle.h"
#include "ui/mgr_loading.h"
#include "ui/mgr_msgbox.h"
#include "ui/mgr_popup.h"
#include "ui/mgr_tui.h"

namespace velmora {

/// The services that screens are built with.
class Ui {
public:
    explicit Ui(Core& core) : core(core) {}
    Ui(const Ui&) = delete;
    Ui& operator=(const Ui&) = delete;

    Core& core;

    TuiManager mgr_tui{core};
    // Must stay below `mgr_tui`, which it is built with: members are initialised in the order of
    // declaration.
    MsgBoxManager mgr_msgbox{mgr_tui};
    LoadingOverlay mgr_loading{core};
    PopupManager mgr_popup{core.engine.display};
    ParticleManager aparticle{core.engine.display};
};

}  // namespace velmora
