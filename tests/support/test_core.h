#pragma once

#include "core/core.h"
#include "support/test_platform.h"

namespace velmora {

/// The core services' share of start-up.
inline void initServices(Core& core) {
    core.mgr_settings.init();
    core.mgr_lang.init();
    core.mgr_audio.init();
}

/// A test platform with the core services started on it. `TestCore rig({.shippedResources = true})` has the
/// game's own configuration and strings; without them every switch of `core.cfg` is off until the test sets
/// it.
class TestCore : public TestPlatform {
public:
    explicit TestCore(const TestOptions& options = {}) : TestPlatform(options) { initServices(core); }
    ~TestCore() { engine.clear(); }

    Core core{engine};

    /// Makes a JSON object the strings of every language. Not for the shipped resources.
    void setStrings(std::string_view table) {
        writeFile("res/lang/lang_default.jsn", table);
        core.mgr_lang.load();
    }
};

}  // namespace velmora
