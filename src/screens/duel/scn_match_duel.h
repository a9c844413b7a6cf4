#pragma once

#include "duel/duel.h"
#include "duel/statemachine.h"
#include "screens/boards/item_bar.h"
#include "screens/duel/duel_params.h"
#include "screens/screen.h"
#include "widgets/spr_player.h"
#include "widgets/ui_progressbar.h"

namespace velmora {

/// A duel on one shared board between the player's sporeling and an arena rival: each in turn makes a
/// move, whose cells charge its skills, which are then cast one by one.
class DuelScene final : public Screen {
public:
    using Screen::Screen;

    enum DuelState {
        DUELSTATE_INIT,
        DUELSTATE_ROUND_INTRO,
        DUELSTATE_PLAYING,
        DUELSTATE_CASTING,
        DUELSTATE_TURN_END,
        DUELSTATE_LOST,
        DUELSTATE_WON,
    };

    /// Null unless a duel is the current scene.
    static DuelScene* current(const Scenes& scenes) { return dynamic_cast<DuelScene*>(scenes.current()); }

    /// Starts the first turn, and nothing once the duel has begun; in automatic play the player's moves are
    /// made for it too.
    void startGame(bool automatic);
    void resumeGame() { ge->resume(); }
    void updateHP();
    void updateMatchItems() { itemBar->updateMatchItems(); }

    const Duel& duel() const { return *fight; }
    bool isAutomatic() const { return automatic; }
    int state() const { return dsm->currentState(); }

private:
    /// What shows one fighter.
    struct FighterView {
        std::string layerName;  ///< The anchor of its sprite.
        Handle<SporelingSprite> sprite;
        std::map<std::string, Handle<DisplayObject>> icons;  ///< By skill; wither has none.
        ProgressBar hpBar;
    };

    /// One explosion particle and the way that it flies.
    struct Particle {
        Handle<DisplayObject> image;
        Point dir;
    };

    void create() override;
    void show(Phase phase) override;
    bool acceptsActions() const override { return ge && !ge->isDisabled(); }

    bool buildFighters();
    void bindButtons();
    void abandon();
    void setButtonsEnabled(bool enable);

    // The turn, state by state.
    void onDuelStateEvent(const StateMachine::Event& event);
    void enter(int state);
    void update(int state);
    void setUpFighters();
    void allocateIcons(FighterView& view, const SkillSet& skills, TuiObject& layer);
    void enterRoundIntro();
    void slideBanner();
    void fadeBanner();
    void enterPlaying();
    void runTimer();
    void hideTimer();
    void enterCasting();
    void enterTurnEnd();
    void enterLost();
    void enterWon();
    void explode(TuiObject& layer);
    void driftExplosion();

    // The board.
    void onBoardEvent(const BoardEvent& event);
    void onSwitched();
    void makeAutomaticMove();

    // Casting, one step a frame.
    void stepCasting();
    void openNamePanel(const SkillRec& skill);
    bool slideNamePanel();
    void animate(const SkillRec& skill);
    void apply(const SkillRec& skill);
    void closeNamePanel(const SkillRec& skill);
    void brightenCharged();
    void showOutcome(const SpellOutcome& outcome, const SkillRec& skill);
    void throwLabel(const std::string& text, Color colour, Point at, int dir);

    FighterView& viewOf(const Fighter& fighter) { return fighter.isPlayer ? playerView : rivalView; }
    FighterView& casterView() { return fight->isPlayersTurn() ? playerView : rivalView; }
    TuiObject& bannerOf(Side side) {
        return group(side == Side::Left ? "layerYourRound" : "layerRivalRound");
    }

    DuelParams params_;
    ArenaRec rivalRow;
    MatchRec options;
    std::optional<Duel> fight;
    std::optional<StateMachine> dsm;
    bool automatic = false;
    Handle<Board> ge;
    Handle<ItemBar> itemBar;
    FighterView playerView;
    FighterView rivalView;
    ProgressBar pbTimer;
    Millis beginTime{};
    Millis endTime{};
    Handle<TuiObject> layerDarkBG;
    Handle<TuiObject> namePanel;
    bool skillAnimating = false;
    Handle<Group> layerExplosion;
    std::vector<Particle> ptlExplosion;
};

}  // namespace velmora
