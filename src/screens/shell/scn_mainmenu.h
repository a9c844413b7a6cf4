#pragma once

#include "core/transitionSP.h"
#include "screens/screen.h"

namespace velmora {

struct CloudQuestion;
struct GameSummary;

/// The title: the game's name over its valley, the start button, the version and the makers' links. It owns
/// the login, which the login overlay asks for, and the way into the game.
class MainMenuScene final : public Screen {
public:
    using Screen::Screen;

    /// "guest" plays on this device alone; "remote" first brings the cloud's copy. Any other mode only
    /// gives a new player the defaults.
    void login(std::string_view mode);
    /// To the opening film until it has been seen, and to the hub after that.
    void enterMain();

private:
    void create() override;
    void destroy() override;
    void coverScreen(DisplayObject& background) const;
    void addTitle();
    void openLink(const std::string& url) const;

    void loginRemote();
    void onSignedIn(const CloudQuestion& question);
    /// Whether the game here should take the place of a cloud copy that cannot be read.
    void askToReplaceCloudCopy();
    /// Which of two games to play: the other is kept beside the save.
    void askWhichGame(const CloudQuestion& question);
    /// What a player recognises of a game, on one line.
    std::string describe(const GameSummary& game) const;

    std::string emitter;
    Transition startPulse;
    Transition titleBreath;
};

}  // namespace velmora
