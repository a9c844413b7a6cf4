#pragma once

#include <gmock/gmock.h>

#include "support/test_core.h"

namespace velmora {

/// Core services that start only after the test has written their files, and can start again.
class CoreFixture : public testing::Test, public TestPlatform {
protected:
    void writeResource(const std::string& name, std::string_view bytes) { writeFile("res/" + name, bytes); }

    /// Writes a configuration in which exactly these switches are on.
    void switchOn(std::initializer_list<std::string> switches) {
        std::string entries = R"("appName": {"default": "Velmora"})";
        for (const std::string& name : switches) {
            entries += ",\"" + name + R"(": {"default": "true", "type": "bool"})";
        }
        writeResource("dat/cfgex.jsn", '{' + entries + '}');
    }

    /// A second call is the next start on the same folders.
    void start() { initServices(core.emplace(engine)); }

    Path document(const std::string& name) const { return directories().documents / name; }

    std::optional<Core> core;
};

}  // namespace velmora
