#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "drive/driver.h"

namespace velmora {

/// A new player at the real game. The test fails if the game ever missed anything.
class PlayTest : public testing::Test {
protected:
    ~PlayTest() override { quit(); }

    ScratchFolder data;
    std::ostringstream console;
    /// Read when the game starts, which is on first use.
    DriverOptions options{.data = data.path(), .console = &console};

    Driver& driver() {
        if (!running) running = std::make_unique<Driver>(options);
        return *running;
    }
    App& app() { return driver().app; }
    Scenes& scenes() { return app().engine.scenes; }
    GameManager& mgr_game() { return app().mgr_game; }

    /// Closes the game. Its next use starts it again on the same folder, this much later.
    void quit(std::chrono::seconds away = 0s) {
        if (!running) return;
        EXPECT_THAT(running->app.engine.missing.all(), testing::IsEmpty());
        options.now = running->clock.now() + away.count();
        running.reset();
    }

    void wait(Millis time) { driver().wait(time); }
    /// Waits out a change of screen, or a message box's fade.
    void settle() {
        wait(350ms);
        driver().waitUntil([this] { return !scenes().isChanging(); });
    }
    /// Shows a screen with its sample.
    void open(const std::string& screen) {
        app().screens.open(screen);
        settle();
    }
    /// Taps an element and settles.
    void press(std::string_view id, std::optional<int> number = {}) {
        driver().tap(id, number);
        settle();
    }

    /// Reads the open dialogue to its end. False when nobody is talking.
    bool hearOut() {
        const bool talking = app().widgets.pop_talking.isShowing();
        while (app().widgets.pop_talking.isShowing())
            driver().tap("btnContinue");
        settle();
        return talking;
    }

    bool isShown(std::string_view id) { return !driver().elements(id).empty(); }
    bool isEnabled(std::string_view id, std::optional<int> number = {}) {
        return driver().element(id, number).describe().enabled;
    }
    std::string textOf(std::string_view id, std::optional<int> number = {}) {
        return driver().element(id, number).describe().text.value_or("");
    }
    /// Whether this scene or overlay comes to rest on the screen within the limit.
    bool reaches(const std::string& screen, Millis limit = 10s) {
        const auto isThere = [&] {
            return scenes().currentName() == screen || scenes().overlayName() == screen;
        };
        return driver().waitUntil([&] { return isThere() && !scenes().isChanging(); }, limit);
    }
    /// Whether the tip of this key has shown since the last time that this was asked.
    bool sawTip(const std::string& key) { return tipsSinceLastLook().find(key + '\n') != std::string::npos; }
    /// What the game has told since the last look.
    std::string tipsSinceLastLook() {
        std::string told = console.str().substr(std::min(readTo, console.str().size()));
        readTo = console.str().size();
        return told;
    }

private:
    std::unique_ptr<Driver> running;
    std::size_t readTo = 0;
};

}  // namespace velmora
