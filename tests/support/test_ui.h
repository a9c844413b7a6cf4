#pragma once

#include "support/test_core.h"
#include "ui/ui.h"

namespace velmora {

/// A test platform with the core and interface services on it.
class TestUi : public TestCore {
public:
    explicit TestUi(const TestOptions& options = {}) : TestCore(options) {
        display.textures.filter = TextureFilter::Nearest;
    }
    ~TestUi() { engine.clear(); }

    Ui ui{core};
    /// What the layouts built by `build` have sent.
    std::vector<TuiEvent> events;

    /// Writes "test.tui" and loads it onto the stage. Not for the shipped resources.
    TuiObject& build(std::string_view layout) {
        writeFile("res/test.tui", layout);
        const auto record = [this](const TuiEvent& event) {
            events.push_back(event);
            return true;
        };
        return ui.mgr_tui.load(stage, "test.tui", record, std::nullopt, TuiCache::Bypass);
    }
};

}  // namespace velmora
