#pragma once

#include <gmock/gmock.h>

#include "core/core.h"
#include "support/test_core.h"

namespace velmora {

/// Core services over resources that the test writes itself.
class CoreFixture : public testing::Test, public TestPlatform {
protected:
    CoreFixture() { engine.host.directories.resource = resources.path(); }

    void writeResource(const std::string& name, std::string_view bytes) const {
        ASSERT_TRUE(replaceFile(prepare(name), bytes));
    }

    void writeImage(const std::string& name, int width, int height) const {
        const auto bitmap = Bitmap::filled(width * PIXELS_PER_UNIT, height * PIXELS_PER_UNIT);
        ASSERT_TRUE(engine.host.images.save(bitmap, prepare(name)));
    }

    /// Writes a configuration in which exactly these switches are on.
    void switchOn(std::initializer_list<std::string> switches) const {
        std::string entries = R"("appName": {"default": "Velmora"})";
        for (const std::string& name : switches) {
            entries += ",\"" + name + R"(": {"default": "true", "type": "bool"})";
        }
        writeResource("dat/cfgex.jsn", '{' + entries + '}');
    }

    /// Starts the services; a second call is the next start on the same folders.
    void start(std::string_view server = "") { initServices(core.emplace(engine, server)); }

    Path document(const std::string& name) const { return engine.host.directories.documents / name; }
    Path tempCopy() const { return engine.host.directories.temporary / "settings.jsn"; }
    DeviceFacts& facts() { return engine.host.device.facts; }

    ScratchFolder resources;
    std::optional<Core> core;

private:
    Path prepare(const std::string& name) const {
        Path path = resources.path() / "res" / name;
        std::filesystem::create_directories(path.parent_path());
        return path;
    }
};

}  // namespace velmora
