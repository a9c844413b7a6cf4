/*
 * Casts the charged skills of a duel turn and shows what they do. While the duel is casting,
 * stepCasting() runs once a frame and moves the current skill on by at most one state: its name
 * slides in, its animation plays, its outcome is applied and the panel closes. When there is no
 * current skill, the turn ends. The automatic move belongs to the playing state instead: it acts
 * on the board in place of the player's hand.
 */
#include "core/number.h"
#include "core/transitionSP.h"
#include "duel/automatic_move.h"
#include "screens/duel/scn_match_duel.h"

// The casting of the charged skills, one step a frame, and the automatic move.
namespace velmora {

namespace {

// Each half of the name panel covers 200 at 10 a frame, so the slide takes 20 frames.
constexpr double NAME_SLIDE = 200;
constexpr double NAME_STEP = 10;
constexpr double PANEL_ICON_SCALE = 2;
constexpr double SKILL_SPRITE_SCALE = 1.5;
constexpr Point SKILL_SPRITE_AT{0, -16};
constexpr double CHARGED_ALPHA = 1;
constexpr double IDLE_ALPHA = 0.5;
/// From a fighter's feet to where its labels start.
constexpr double LABEL_RISE = 52;
constexpr double LABEL_SCALE = 2;

/// A label's colour tells what happened before its words are read.
Color colourOf(EffectLabel::Kind kind) {
    using enum EffectLabel::Kind;
    switch (kind) {
        case Miss:
            return {0.62, 0.88, 0.94, 1};
        case Critical:
            return {1, 0.79, 0.24, 1};
        case Raised:
            return {0.5, 0.84, 0.31, 1};
        case Lowered:
            return {0.69, 0.44, 0.88, 1};
        case Damage:
            break;
    }
    return {1, 0.96, 0.88, 1};
}

}  // namespace

void DuelScene::stepCasting() {
    // Asked for again each frame; when there is none, the turn can be judged.
    SkillRec* skill = fight->currentSpell();
    if (!skill) {
        dsm->switchState(DUELSTATE_TURN_END);
        return;
    }
    switch (skill->state) {
        case SkillState::Ready:
            openNamePanel(*skill);
            skill->state = SkillState::ShowingName;
            break;
        case SkillState::ShowingName:
            if (!slideNamePanel()) break;
            mgr_audio.playSound("skillready");
            skill->state = SkillState::Animating;
            animate(*skill);
            break;
        case SkillState::Animating:
            // Cleared when the skill's own animation ends. Until then the outcome waits, so that
            // the damage does not show before the blow.
            if (skillAnimating) break;
            mgr_audio.playSound("hit_2");
            skill->state = SkillState::Applied;
            apply(*skill);
            break;
        case SkillState::Applied:
            skill->state = SkillState::Idle;
            closeNamePanel(*skill);
            break;
        case SkillState::Idle:
            break;
    }
}

void DuelScene::openNamePanel(const SkillRec& skill) {
    namePanel.remove();
    namePanel = mgr_tui.load(group("layerCenter"), "ui_skill_name.tui");
    TuiObject& icon = namePanel->group("layerIcon");
    sprites.newItemSprite(icon, skill.skill.icon).setScale(PANEL_ICON_SCALE);
    TuiText& name = namePanel->label("lblSkillName");
    name.setText(mgr_lang.getString("skill." + skill.id() + ".caption"));
    // Both halves are placed relative to orgX, their place in the layout, which is where
    // slideNamePanel() stops them.
    icon.x = icon.orgX - NAME_SLIDE;
    name.x = name.orgX + NAME_SLIDE;
    namePanel->element("sprPanel").alpha = 0;
}

// Moves both halves one step and returns true once they are in place. After 5 frames the icon is
// 150 short, so the panel's alpha is 1 - 150 / 200 = 0.25.
bool DuelScene::slideNamePanel() {
    TuiObject& icon = namePanel->group("layerIcon");
    TuiText& name = namePanel->label("lblSkillName");
    // The min and max stop each half exactly at orgX, which the equality test at the end relies
    // on.
    icon.x = std::min(icon.orgX, icon.x + NAME_STEP);
    name.x = std::max(name.orgX, name.x - NAME_STEP);
    // The panel comes up as its two halves close in.
    namePanel->element("sprPanel").alpha = 1 - (icon.orgX - icon.x) / NAME_SLIDE;
    return icon.x == icon.orgX && name.x == name.orgX;
}

void DuelScene::animate(const SkillRec& skill) {
    const bool rivalCasts = !fight->isPlayersTurn();
    FighterView& target = viewOf(fight->targetOf(skill));
    // Set before the caster's attack rather than when the skill sprite starts, so that
    // stepCasting() waits through both.
    skillAnimating = true;
    // The animation's name is copied, because attack() may call this after the skill reference is
    // out of scope.
    const auto play = [this, &layer = group(target.layerName), ani = skill.skill.ani, rivalCasts] {
        ASprite& sprite = sprites.playOnce(layer, {.animation = ani, .position = SKILL_SPRITE_AT},
                                           [this] { skillAnimating = false; });
        sprite.setScale(SKILL_SPRITE_SCALE);
        // The rival faces the other way, so its skills are mirrored, after setScale() has given
        // the size to mirror.
        if (rivalCasts) sprite.xScale = -sprite.xScale;
    };
    FighterView& caster = casterView();
    // Without an attack to wait for, the skill sprite starts at once.
    if (skill.skill.no_player_ani || !caster.sprite) {
        play();
    } else {
        caster.sprite->attack(play);
    }
}

void DuelScene::apply(const SkillRec& skill) {
    const SpellOutcome outcome = fight->cast(skill, {.random = random, .testMode = core.TEST_MODE});
    if (!outcome.applied) return;
    // A lock acts on the board's tiles, not on a fighter, so the scene has to pass it on.
    if (outcome.lock) ge->lockWith(outcome.lock->category, outcome.lock->count, outcome.lock->levels);
    showOutcome(outcome, skill);
    updateHP();
}

void DuelScene::closeNamePanel(const SkillRec& skill) {
    namePanel.remove();
    // Dims what brightenCharged() lit. allocateIcons() makes no icon for a skill without a
    // match_item, so the search may find nothing.
    if (const auto icon = casterView().icons.find(skill.id());
        icon != casterView().icons.end() && icon->second) {
        icon->second->alpha = IDLE_ALPHA;
    }
}

void DuelScene::brightenCharged() {
    for (const SkillRec& skill : fight->casterSkills()) {
        const auto icon = casterView().icons.find(skill.id());
        if (skill.isCharged() && icon != casterView().icons.end() && icon->second) {
            icon->second->alpha = CHARGED_ALPHA;
        }
    }
}

void DuelScene::showOutcome(const SpellOutcome& outcome, const SkillRec& skill) {
    const std::string& sourceLayer = casterView().layerName;
    const std::string& targetLayer = viewOf(fight->targetOf(skill)).layerName;
    for (const EffectLabel& each : outcome.labels) {
        std::string text;
        switch (each.kind) {
            case EffectLabel::Kind::Miss:
                text = mgr_lang.getString("duel.miss");
                break;
            case EffectLabel::Kind::Critical:
                text = mgr_lang.getString("duel.critical");
                break;
            case EffectLabel::Kind::Damage:
                text = numberToText(each.amount);
                break;
            case EffectLabel::Kind::Raised:
            case EffectLabel::Kind::Lowered:
                // Labels of these two kinds must name a stat, as the text is built around it.
                text = mgr_lang.getString(
                    each.kind == EffectLabel::Kind::Raised ? "duel.raised" : "duel.lowered",
                    mgr_lang.getString("text.properties." + statName(*each.stat)), numberToText(each.amount));
                break;
        }
        const TuiObject& anchor = group(each.overSource ? sourceLayer : targetLayer);
        throwLabel(text, colourOf(each.kind), anchor.localToContent({0, -LABEL_RISE}), each.dir);
    }
}

void DuelScene::throwLabel(const std::string& text, Color colour, Point at, int dir) {
    TuiObject& label = mgr_tui.load(*this, "ui_duel_label.tui");
    TuiText& caption = label.label("lblCaption");
    caption.setText(text);
    caption.setColor(colour);
    // The label hangs on the scene and not on the fighter's layer, so the point is converted to
    // the scene's own coordinates.
    label.moveTo(contentToLocal(at));
    label.alpha = 1;
    const double rise = random.between(10, 30);
    // dir picks the side: a draw of 20 drifts 20 to the left for -1 and 20 to the right for 1,
    // while 0 rises straight up.
    const double drift = random.between(10, 30) * dir;
    // The end callback holds a handle, because the reference could outlive the label.
    Handle<TuiObject> thrown = label;
    transitionSP::to(label,
                     {{.time = 150ms,
                       .x = label.x + drift,
                       .y = label.y - rise,
                       .xScale = LABEL_SCALE,
                       .yScale = LABEL_SCALE},
                      {.time = 800ms, .alpha = 0, .xScale = 1, .yScale = 1}},
                     [thrown] { thrown.remove(); });
}

void DuelScene::makeAutomaticMove() {
    // This runs a moment after the playing state was entered, which may have been left since.
    if (!dsm->inState(DUELSTATE_PLAYING)) return;
    const std::optional<Hint> move = chooseAutomaticMove(ge->getHint(), fight->playerSkills, random);
    if (!move) {
        // Nothing moves on the board, so no rest will follow to lead on to casting; the step is
        // made here.
        dsm->switchState(DUELSTATE_CASTING);
        ge->decLock();
        return;
    }
    if (move->dir) {
        ge->switchTiles(move->cell, move->target());
    } else {
        ge->eliminate(move->cell, "explosion");
        // No tiles were switched, so what follows the board's OnSwitched event, stopping the timer
        // and charging wither, is called directly.
        onSwitched();
    }
}

}  // namespace velmora
