#include "shake/monkey.h"

#include <gmock/gmock.h>

#include <sstream>

namespace velmora {
namespace {

// A save beyond the last medal of the arena asks for a frame that the game does not have.
TEST(Shake, FailsOnWhatTheGameCannotFind) {
    const ScratchFolder data;
    std::ostringstream console;
    Driver driver({.data = data.path(), .console = &console});
    driver.app.screens.open("pop_arena");
    driver.app.mgr_game.set("arena_medal", 20);
    driver.app.screens.open("pop_arena");
    try {
        Monkey(driver, 1, {.events = 10}).run();
        ADD_FAILURE() << "the shake went on";
    } catch (const std::exception& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("missing: frame: medal_20"));
    }
}

}  // namespace
}  // namespace velmora
