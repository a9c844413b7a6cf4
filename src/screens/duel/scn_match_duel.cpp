/*
 * Runs a duel as a state machine that is stepped once a frame. INIT sets up the fighters and waits
 * for startGame(); then each turn passes through the round intro, playing, casting and turn end,
 * where the verdict leads to the next intro or to a won or lost duel. Board events feed it:
 * matches charge the fight, and a rest ends the move. Scene and board share options, and the fight
 * object holds health, skills and whose turn it is.
 */
#include "screens/duel/scn_match_duel.h"

#include "core/cst.h"
#include "game/arena.h"
#include "screens/boards/add_board.h"

namespace velmora {

namespace {

constexpr Millis OVERLAY_DELAY = 10ms;
constexpr Millis AUTOMATIC_MOVE_DELAY = 10ms;
constexpr double DARK_ALPHA = 0.5;
constexpr double DARK_STEP = 0.1;
// The turn banner: it comes in over 50 frames, idles up to the bound, then leaves to the right.
constexpr double BANNER_START = -50;
constexpr double BANNER_ARRIVAL_STEP = 1;
constexpr double BANNER_ALPHA_STEP = 0.04;
constexpr double BANNER_IDLE_BOUND = 8;
constexpr double BANNER_IDLE_STEP = 0.1;
constexpr double BANNER_LEAVE_STEP = 10;
// The defeated fighter bursts into eight sparks.
constexpr std::array<Point, 8> EXPLOSION_DIRS{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7, 0.7}, {0.7, -0.7}, {-0.7, 0.7}, {-0.7, -0.7}}};
constexpr double EXPLOSION_SPEED = 0.6;
constexpr double EXPLOSION_TURN = 2;
constexpr double EXPLOSION_SHRINK = 0.992;

double stepTowards(double value, double step, double bound) {
    return step > 0 ? std::min(bound, value + step) : std::max(bound, value + step);
}

}  // namespace

void DuelScene::create() {
    params_ = paramsOr<DuelParams>();
    // Comes first because it also fills options, from which the board is made.
    if (!buildFighters()) {
        scenes.go("scn_map");
        return;
    }
    mgr_audio.playMusic("loop6");
    load("scn_match_duel.tui");
    group("layerFinished").isVisible = false;

    ge = addBoard(group("layerGame"), widgets, options,
                  [this](const BoardEvent& event) { onBoardEvent(event); });
    dsm.emplace([this](const StateMachine::Event& event) { onDuelStateEvent(event); });
    automatic = false;
    stretchOverScreen(image("sprBG"));
    itemBar = group("layerList").add<ItemBar>(widgets, *ge, ItemBarRules{.duelOnly = true});
    bindButtons();
    everyFrame("duel_enterframe", [this] { dsm->enterFrame(); });
    // Entering INIT runs setUpFighters(), which uses the layout, the fight and the item bar, so it
    // has to come last.
    dsm->switchState(DUELSTATE_INIT);
}

bool DuelScene::buildFighters() {
    const ArenaRec* row = mgr_game.tables.arenaData.find(params_.arenaId);
    std::optional<SporelingRec> sporeling = mgr_game.sporeling.get();
    if (!row || !sporeling) {
        core.log.error({"No duel to fight"});
        return false;
    }
    // A copy is kept for the whole duel, as enterWon() hands it to the ladder.
    rivalRow = *row;
    // A damaged record without health fights with what its mushrooms bring, rather than falling at once.
    if (sporeling->stats[Stat::Hp] <= 0) {
        // At least 1, even if the mushrooms bring no health. Only this duel's copy of the record
        // is changed.
        sporeling->stats[Stat::Hp] =
            std::max(1.0, mgr_game.sporeling.sumProperties(sporeling->mushrooms)["hp"].toNumber());
    }
    Fighter player = fighterOf(*sporeling, true);
    Fighter rival = fighterOf(fixSporelingRec(rivalRow), false);
    const Tables& tables = mgr_game.tables;
    fight.emplace(player, rival, allocateSkill(tables.itemsData, tables.skillData, player.mushrooms),
                  allocateSkill(tables.itemsData, tables.skillData, rival.mushrooms));

    std::optional<MatchRec> board = mgr_game.getMatchRec(rivalRow.match_options);
    if (!board) {
        core.log.error({"The rival has no board"});
        return false;
    }
    options = *board;
    // The goal panel is given only this record, and finds the rival through arenaId.
    options.arenaId = params_.arenaId;
    options.index = params_.index;
    return true;
}

void DuelScene::bindButtons() {
    on("btnQuit",
       [this] { confirm(lifetime, mgr_lang.getString("msgbox.abort_duel"), [this] { abandon(); }); });
    onAny("btnTest", [this] {
        ge->eliminate({2, 1});
        ge->eliminate({2, 4});
    });
}

void DuelScene::abandon() {
    ArenaLadder(mgr_game).abandon();
    scenes.go("scn_map", fade(300ms));
}

void DuelScene::show(Phase phase) {
    if (phase != Phase::Did || !fight) return;
    // The delay lets a screen that is about to open over this one appear first, so that the check
    // below can see it.
    lifetime.after(OVERLAY_DELAY, [this] {
        // A screen that is opened directly over this one stays.
        if (!scenes.overlay()) scenes.showOverlay("pop_match_duel_goal", fade(200ms), options);
    });
}

void DuelScene::startGame(bool isAutomatic) {
    // Once only: a goal panel that closes over a duel under way would drop the board again mid-move.
    if (!dsm->inState(DUELSTATE_INIT)) return;
    automatic = isAutomatic;
    // The board drops its tiles but is not resumed here; enterPlaying() does that when the player
    // is to move by hand.
    ge->go();
    dsm->switchState(DUELSTATE_ROUND_INTRO);
}

void DuelScene::updateHP() {
    playerView.hpBar.setProgress(fight->player.hp(), fight->player.maxhp);
    rivalView.hpBar.setProgress(fight->rival.hp(), fight->rival.maxhp);
}

// Off from INIT until the first move begins. After that the buttons stay enabled, and the dark
// layer holds touches back outside the playing state.
void DuelScene::setButtonsEnabled(bool enable) {
    layout->forEachButton([enable](TuiButton& each) { each.setEnabled(enable); });
    itemBar->setEnabled(enable);
}

void DuelScene::onDuelStateEvent(const StateMachine::Event& event) {
    switch (event.phase) {
        case StateMachine::Phase::Leave:
            // Hiding it on leaving covers each way out of playing: the board's rest, the timer
            // running out, or no automatic move.
            if (event.prevState == DUELSTATE_PLAYING) hideTimer();
            break;
        case StateMachine::Phase::Change:
            enter(event.curState);
            break;
        case StateMachine::Phase::Update:
            update(event.curState);
            break;
    }
}

void DuelScene::enter(int state) {
    switch (state) {
        case DUELSTATE_INIT:
            return setUpFighters();
        case DUELSTATE_ROUND_INTRO:
            return enterRoundIntro();
        case DUELSTATE_PLAYING:
            return enterPlaying();
        case DUELSTATE_CASTING:
            return enterCasting();
        case DUELSTATE_TURN_END:
            return enterTurnEnd();
        case DUELSTATE_LOST:
            return enterLost();
        case DUELSTATE_WON:
            return enterWon();
        default:
            return;
    }
}

// INIT and TURN_END have no work per frame: the first waits for startGame(), the second moves on
// as soon as it is entered.
void DuelScene::update(int state) {
    switch (state) {
        case DUELSTATE_ROUND_INTRO:
            return slideBanner();
        case DUELSTATE_PLAYING:
            // The board's opening rest can start the move while the banner is still on its way, so
            // its fading is finished here.
            fadeBanner();
            return runTimer();
        case DUELSTATE_CASTING:
            // The darkness was lifted for the move and comes back step by step while the skills
            // are cast.
            layerDarkBG->alpha = stepTowards(layerDarkBG->alpha, DARK_STEP, DARK_ALPHA);
            return stepCasting();
        case DUELSTATE_LOST:
        case DUELSTATE_WON:
            return driftExplosion();
        default:
            return;
    }
}

void DuelScene::setUpFighters() {
    layerDarkBG = group("layerDarkBG");
    // The darkness holds touches back, but no longer once the move has begun: it may still be lifting
    // then, over a board that already takes the move.
    const auto holdsBack = [this] { return !dsm->inState(DUELSTATE_PLAYING); };
    layerDarkBG->onTouch = [holdsBack](const TouchEvent&) { return holdsBack(); };
    layerDarkBG->onTap = [holdsBack](const TapEvent&) { return holdsBack(); };
    layerDarkBG->isVisible = false;
    for (const Side side : {Side::Left, Side::Right}) {
        TuiObject& banner = bannerOf(side);
        banner.isVisible = false;
        banner.x = banner.orgX;
    }
    setButtonsEnabled(false);

    playerView.layerName = "layerPlayer";
    rivalView.layerName = "layerRival";
    playerView.sprite = group("layerPlayer").add<SporelingSprite>(widgets, fight->player.mushrooms);
    rivalView.sprite = group("layerRival").add<SporelingSprite>(widgets, fight->rival.mushrooms);
    playerView.sprite->stand();
    rivalView.sprite->stand();
    rivalView.sprite->setDir(Facing::Left);

    playerView.hpBar = ProgressBar(group("pbPlayerHP"));
    rivalView.hpBar = ProgressBar(group("pbRivalHP"));
    pbTimer = ProgressBar(group("layerTimer"));
    hideTimer();
    // Needs both health bars, which are made just above.
    updateHP();

    allocateIcons(playerView, fight->playerSkills, group("layerPlayerSkills"));
    allocateIcons(rivalView, fight->rivalSkills, group("layerRivalSkills"));
    // The first round intro picks its banner by the attacker, so this must be set before the duel
    // starts.
    fight->attacker = Side::Left;
}

// Lines up a fighter's skill icons, with the stat that charges each one below it, and centres the
// row. Two icons that show 30 wide get their centres at 15 and 46; with a gap of 1 after each the
// width is 62, so the layer moves 31 to the left.
void DuelScene::allocateIcons(FighterView& view, const SkillSet& skills, TuiObject& layer) {
    constexpr double ICON_SCALE = 0.6;
    constexpr double STAT_SCALE = 0.75;
    constexpr double STAT_BELOW = 16;
    constexpr double IDLE_ALPHA = 0.5;
    double width = 0;
    for (const SkillRec& skill : skills) {
        // A skill that no stat charges gets no icon, so code that looks one up must expect to find
        // none.
        if (!skill.skill.match_item) continue;
        ItemSprite& icon = sprites.newItemSprite(layer, skill.skill.icon);
        icon.setScale(ICON_SCALE);
        icon.alpha = IDLE_ALPHA;
        const double shown = icon.width() * ICON_SCALE;
        const double x = width + shown / 2;
        icon.moveTo({x, 0});
        ItemSprite& stat = sprites.newItemSprite(layer, "icon_" + statName(*skill.skill.match_item));
        stat.setScale(STAT_SCALE);
        stat.moveTo({x, STAT_BELOW});
        view.icons[skill.id()] = icon;
        width += shown + 1;
    }
    layer.x = layer.orgX - width / 2;
}

// Puts the banner 50 left of its place and unseen, undoing where fadeBanner() left it on an
// earlier turn.
void DuelScene::enterRoundIntro() {
    layerDarkBG->isVisible = true;
    layerDarkBG->alpha = 0;
    TuiObject& banner = bannerOf(fight->attacker);
    banner.isVisible = true;
    banner.alpha = 0;
    banner.x = banner.orgX + BANNER_START;
    fight->beginTurn();
}

// Moves the banner through arrival, idling and leaving. Its x only grows, so the three branches
// follow in that order. At 0.04 a frame it is fully visible after about 25 of the 50 arrival
// frames.
void DuelScene::slideBanner() {
    TuiObject& banner = bannerOf(fight->attacker);
    if (banner.x < banner.orgX) {
        banner.x += BANNER_ARRIVAL_STEP;
        banner.alpha = std::min(1.0, banner.alpha + BANNER_ALPHA_STEP);
        layerDarkBG->alpha = stepTowards(layerDarkBG->alpha, DARK_STEP, DARK_ALPHA);
    } else if (banner.x < BANNER_IDLE_BOUND) {
        banner.x += BANNER_IDLE_STEP;
    } else {
        fadeBanner();
        // On later turns the board is usually at rest already and sends no event, so the move
        // starts from here once the darkness is gone and the board is ready.
        if (layerDarkBG->alpha <= 0 && ge->state() == GAMESTATE_NORMAL) dsm->switchState(DUELSTATE_PLAYING);
    }
}

// Safe to repeat on every frame, since both alphas stop at 0; from 0.5 the darkness is gone in
// about five frames.
void DuelScene::fadeBanner() {
    TuiObject& banner = bannerOf(fight->attacker);
    banner.x += BANNER_LEAVE_STEP;
    banner.alpha = std::max(0.0, banner.alpha - DARK_STEP);
    layerDarkBG->alpha = std::max(0.0, layerDarkBG->alpha - DARK_STEP);
}

void DuelScene::enterPlaying() {
    beginTime = mgr_game.getTimer();
    endTime = beginTime + cst::DUEL_TIMER_COUNT;
    group("layerTimer").isVisible = true;
    pbTimer.setProgress(1, 1);
    setButtonsEnabled(true);
    // Opens the move before the board is released or the automatic move is timed, so that the
    // matches that follow belong to it.
    fight->beginMove();
    // Only a move by hand resumes the board. The rival and an automatic player go through
    // makeAutomaticMove() instead.
    if (fight->isPlayersTurn() && !automatic) {
        ge->resume();
    } else {
        lifetime.after(AUTOMATIC_MOVE_DELAY, [this] { makeAutomaticMove(); });
    }
}

void DuelScene::runTimer() {
    // A hidden timer means that the move has been made; it must not run out while the tiles are
    // still falling.
    if (!group("layerTimer").isVisible) return;
    const Millis remaining = std::max(Millis{}, endTime - mgr_game.getTimer());
    pbTimer.setProgress(static_cast<double>(remaining.count()),
                        static_cast<double>((endTime - beginTime).count()));
    if (remaining > Millis{}) return;
    // A move that was never made still charges wither. onSwitched() does it for one that was, and
    // hides the timer, so a turn is not charged by both.
    fight->chargeWither();
    dsm->switchState(DUELSTATE_CASTING);
}

void DuelScene::hideTimer() {
    group("layerTimer").isVisible = false;
}

void DuelScene::enterCasting() {
    ge->pause();
    // A short move can end before its banner has faded, and nothing fades it during casting.
    for (const Side side : {Side::Left, Side::Right})
        bannerOf(side).alpha = 0;
}

// Passes straight on to another state, so the duel does not stay here for a frame of its own.
void DuelScene::enterTurnEnd() {
    const Duel::Verdict verdict = fight->judge();
    if (verdict == Duel::Verdict::Lost) {
        dsm->switchState(DUELSTATE_LOST);
    } else if (verdict == Duel::Verdict::Won) {
        dsm->switchState(DUELSTATE_WON);
    } else {
        dsm->switchState(DUELSTATE_ROUND_INTRO);
    }
}

void DuelScene::enterLost() {
    mgr_audio.stopMusic();
    mgr_audio.playSound("failed");
    playerView.sprite.remove();
    explode(group("layerPlayer"));
    // The ladder takes the result before the finish panel opens, so it is already up to date when
    // the player returns to the map.
    ArenaLadder(mgr_game).lose();
    scenes.showOverlay("pop_duel_finish", fade(300ms), DuelResult::Failed);
}

void DuelScene::enterWon() {
    mgr_audio.stopMusic();
    mgr_audio.playSound("win");
    rivalView.sprite.remove();
    explode(group("layerRival"));
    ArenaLadder(mgr_game).win(rivalRow);
    scenes.showOverlay("pop_duel_finish", fade(300ms), DuelResult::Won);
}

void DuelScene::explode(TuiObject& layer) {
    // The sparks share one group, so that driftExplosion() can turn them together. They start at
    // its centre and part along their own directions.
    layerExplosion = layer.add<Group>();
    ptlExplosion.clear();
    for (const Point dir : EXPLOSION_DIRS) {
        ptlExplosion.push_back({sprites.newItemSprite(*layerExplosion, "explosion_particle"), dir});
    }
}

// Each frame moves a spark 0.6 outwards and shrinks it to 0.992 of its size, so after 60 frames it
// is 36 away, at about 0.62 of its scale.
void DuelScene::driftExplosion() {
    if (!layerExplosion) return;
    for (Particle& particle : ptlExplosion) {
        if (!particle.image) continue;
        DisplayObject& image = *particle.image;
        image.moveTo(image.position() + particle.dir * EXPLOSION_SPEED);
        // Turns against the group's own rotation by the same amount, so the ring spins while the
        // sparks keep their angle.
        image.rotation -= EXPLOSION_TURN;
        image.xScale *= EXPLOSION_SHRINK;
        image.yScale *= EXPLOSION_SHRINK;
    }
    layerExplosion->rotation += EXPLOSION_TURN;
}

void DuelScene::onBoardEvent(const BoardEvent& event) {
    // A board that is being left decides nothing more.
    if (current(scenes) != this) return;
    switch (event.phase) {
        case BoardPhase::Matched:
            // Matches outside a move, such as those of the opening drop, charge nobody.
            if (dsm->inState(DUELSTATE_PLAYING)) {
                fight->addMatched(event.items.category, static_cast<int>(event.items.cells.size()));
            }
            return;
        case BoardPhase::StateChanged:
            if (!event.isRest()) return;
            // The opening drop has settled, so the first move begins without waiting for the
            // banner to finish.
            if (dsm->inState(DUELSTATE_ROUND_INTRO)) {
                dsm->switchState(DUELSTATE_PLAYING);
            } else if (dsm->inState(DUELSTATE_PLAYING)) {
                // The charges of the whole cascade are complete only at this rest. The icons are
                // lit before casting, which dims each one again as its panel closes.
                fight->endMove();
                brightenCharged();
                dsm->switchState(DUELSTATE_CASTING);
            }
            return;
        case BoardPhase::NoMoreMove:
            // Without a possible move the board is refreshed and the turn goes on in the same
            // state.
            return ge->refresh();
        case BoardPhase::Unsettled:
            // The board has said why. Nobody lost: the sporeling and the ladder stay as they were.
            return scenes.go("scn_map", fade(300ms));
        case BoardPhase::OnSwitched:
            return onSwitched();
        case BoardPhase::ItemChanged:
            return;
    }
}

// Once tiles are switched the move is made: the timer disappears, so it cannot end the turn in the
// middle of a cascade.
void DuelScene::onSwitched() {
    hideTimer();
    fight->chargeWither();
}

}  // namespace velmora
