#pragma once

#include <gmock/gmock.h>

#include "online/online.h"
#include "platform/display/shapes.h"
#include "support/scripted_phone.h"
#include "support/test_game.h"
#include "ui/ui.h"

namespace velmora {

using testing::ElementsAre;
using testing::IsEmpty;

/// A base of the rig, so that the phone is there before the engine that points to it.
struct PhoneHolder {
    ScriptedPhone phone;
};

/// The online services of a new game, not yet started, with every phone service at hand.
class OnlineRig : public PhoneHolder, public TestGame {
public:
    explicit OnlineRig(const DeviceFacts& facts = {}, const Fixtures& fixtures = {})
        : TestGame(fixtures, {.device = facts, .phone = phone.services()}) {}
    ~OnlineRig() { engine.clear(); }

    Ui ui{core};
    Online online{core, ui, mgr_game};
    SettingsManager& settings = core.mgr_settings;
    SystemUi& systemUi = engine.systemUi;

    /// A callback that notes its name for `takeHeard`.
    std::function<void()> says(std::string name) {
        return [this, name = std::move(name)] { heard.push_back(name); };
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    /// The open alert as "title|message|button,button"; empty when there is none.
    std::string alertText() const {
        const Alert* alert = systemUi.alert();
        return alert ? fmt::format("{}|{}|{}", alert->title, alert->message, fmt::join(alert->buttons, ","))
                     : "";
    }

    /// Whether a touch fails to reach a scene.
    bool isBlocked() {
        bool reached = false;
        auto& scene = display.sceneRoot().add<RectShape>(display.screen.contentRect());
        scene.onTouch = [&](const TouchEvent&) { return reached = true; };
        tap(Point{1, 1});
        scene.removeSelf();
        return !reached;
    }

private:
    std::vector<std::string> heard;
};

}  // namespace velmora
