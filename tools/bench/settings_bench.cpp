#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/driver.h"

namespace velmora {
namespace {

/// One change with its scrambled save, in a document of about 10 KB: many counters and a few long records.
void settingsSet(benchmark::State& state) {
    const ScratchFolder data;
    std::ostringstream console;
    Driver driver({.data = data.path(), .console = &console});
    SettingsManager& settings = driver.app.core.mgr_settings;
    settings.clear();
    for (int i = 0; i < 200; ++i) {
        settings.set(fmt::format("sum_counter_{}", i), i * 37, Save::Later);
    }
    for (const char* record : {"bag", "mushroom_land", "forest_land"}) {
        settings.set(record, std::string(1800, '#'), Save::Later);
    }

    for ([[maybe_unused]] auto each : state) {
        settings.incInt("coin");
    }
    const Path file = driver.app.engine.host.directories.documents / SettingsManager::FILE_NAME;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(settingsSet)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
