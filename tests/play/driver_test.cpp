/*
 * These tests drive the game through text commands, which runCommand carries out on a Driver and
 * answers with a line of JSON. They check that bad commands are refused, how the two clocks move,
 * how properties are read and written, and which element a tap reaches. The last one uses the
 * Driver directly to show that equal play draws equal pictures.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "platform/widgets/button.h"

namespace velmora {
namespace {

using nlohmann::json;

struct DriverTest : testing::Test {
    ScratchFolder data;
    std::ostringstream console;
    // Declared last, since it takes the path and the address of the members above and must die
    // before them.
    Driver driver{{.data = data.path(), .console = &console}};

    // The parser throws on anything but JSON, so an answer that is not a document fails the test,
    // even one to a command of broken bytes.
    json run(const std::string& line) { return json::parse(runCommand(driver, line)); }
};

TEST_F(DriverTest, ABadCommandIsAnErrorAndNothingWorse) {
    for (const char* line : {"", "dance", "wait", "wait -5", "wait nan", "wait 5x", "tap nothing", "tap a 0",
                             "touch began 1", "touch poke 1 1", "event exit", "answer OK", "open nowhere",
                             "shot /nowhere/a.png", "\xff\xfe", "get", "set coin", "set coin {"}) {
        const json answer = run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"], "") << line;
    }
}

TEST_F(DriverTest, WaitMovesBothClocksAndSkipOnlyTheWallClock) {
    run("wait 2000");
    run("skip 60");
    // 2000 milliseconds waited and 60 seconds skipped make 62 seconds on the wall clock, while the
    // scheduler saw just the 2.
    EXPECT_EQ(driver.clock.now(), DriverOptions::DEFAULT_NOW + 62);
    EXPECT_EQ(driver.app.engine.scheduler.now(), 2s);
}

TEST_F(DriverTest, PropertiesAreSetAndGotAsJson) {
    // Given as a text but read back as the number 15; the exact dump below would show quotes
    // otherwise.
    run(R"(set coin "15")");
    run(R"(set map "far away")");
    EXPECT_EQ(run("get coin").dump(), R"({"ok":true,"value":15})");
    EXPECT_EQ(run("get map")["value"], "far away");
    // at() throws when the key is absent, so the answer must name a null value.
    EXPECT_EQ(run("get nothing").at("value"), nullptr);
}

TEST_F(DriverTest, TapsGoThroughOrdinaryHitTesting) {
    std::vector<int> pressed;
    // The buttons stand at 50, 100 and 150 and share one id; the third is hidden. A tap without a
    // number reaches the last one shown, button 2, and a tap with 1 reaches the first. The third
    // tap finds the alert in its way.
    for (const int number : {1, 2, 3}) {
        auto& button = driver.app.engine.display.stage().add<TextButton>("", Size{40, 40});
        button.id = "btnProbe";
        button.moveTo({50.0 * number, 50});
        button.isVisible = number != 3;
        button.onEvent = [&pressed, number](const TouchEvent& event) {
            if (event.phase == TouchPhase::Ended) pressed.push_back(number);
        };
    }
    run("tap btnProbe");
    run("tap btnProbe 1");
    driver.app.engine.systemUi.showAlert(driver.app.engine.display.stage().lifetime,
                                         {.buttons = {"Not now"}});
    run("tap btnProbe");
    EXPECT_THAT(pressed, testing::ElementsAre(2, 1));
    // Button 2 is centred on 100 and 40 wide, so its left edge is at 80.
    EXPECT_EQ(run("state")["elements"].back()["x"], 80);
    EXPECT_EQ(run("answer Not now")["ok"], true);
    EXPECT_EQ(run("state")["alert"], nullptr);
}

TEST(Driver, TheSameCommandsGiveTheSamePicture) {
    // Each play gets a new folder and a new driver, so nothing saved by the first can alter the
    // second.
    const auto play = [] {
        const ScratchFolder data;
        std::ostringstream console;
        Driver driver({.data = data.path(), .console = &console});
        driver.wait(8s);
        driver.tapAt({192, 420});
        driver.wait(200ms);
        return driver.shoot();
    };
    const Bitmap first = play();
    EXPECT_TRUE(first == play());
    // The corner must differ from the centre, or two blank pictures would pass as equal.
    EXPECT_NE(first.at(0, 0), first.at(first.width / 2, first.height / 2));
}

}  // namespace
}  // namespace velmora
