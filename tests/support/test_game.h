#pragma once

#include "game/mgr_game.h"
#include "support/test_core.h"

namespace velmora {

/// File contents by their name below "res/", such as "dat/items.jsn".
using Fixtures = std::map<std::string, std::string>;

/// Gives a rig that has its own resource folder all the shipped files, with the fixtures in place of theirs.
inline void installFixtures(TestCore& rig, const Fixtures& fixtures) {
    const Path shipped = findResources();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped / "res")) {
        const Path link = rig.directories().resource / entry.path().lexically_relative(shipped);
        if (entry.is_directory()) continue;
        std::filesystem::create_directories(link.parent_path());
        std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), link);
    }
    // Writing takes the link away first, and never reaches the shipped file.
    for (const auto& [name, text] : fixtures) {
        rig.writeFile(ResourceManager::getFileName(name), text);
    }
    rig.core.mgr_lang.init();
}

/// The core services and a new game. `TestGame rig;` runs on the shipped resources, and
/// `TestGame rig({{"dat/items.jsn", "{...}"}})` on those with some files replaced or added (and a blank
/// `cfg`).
class TestGame : public TestCore {
public:
    explicit TestGame(const Fixtures& fixtures = {}, TestOptions options = {})
        : TestCore(choosingResources(std::move(options), fixtures)), mgr_game(prepared(fixtures)) {
        mgr_game.init();
    }
    ~TestGame() { engine.clear(); }

    GameManager mgr_game;

    /// How often the settings document has been saved.
    double saveCount() const { return core.mgr_settings.getInt("sync_ver"); }

private:
    static TestOptions choosingResources(TestOptions options, const Fixtures& fixtures) {
        options.shippedResources = fixtures.empty();
        return options;
    }

    Core& prepared(const Fixtures& fixtures) {
        if (!fixtures.empty()) installFixtures(*this, fixtures);
        return core;
    }
};

}  // namespace velmora
