/*
 * Plays tips, banners, centre titles, click effects and flying pictures on the stage, and the
 * sounds that go with some of them. Tips and banners share one drop-in motion that ends by
 * removing its layout. Tips spread over four rows by a running count, while banners wait in a list
 * as long as the watched lifetime goes on. A centre title is refused while another is up. Flying
 * pictures share one counter of landings, so the last to land closes the flight.
 */
#include "widgets/effects.h"

#include <fmt/format.h>

#include <utility>

#include "core/core.h"
#include "core/transitionSP.h"
#include "game/tables.h"
#include "ui/ui.h"
#include "widgets/sprites.h"

namespace velmora {

namespace {

constexpr int TIP_ROWS = 4;
constexpr double TIP_ROW_HEIGHT = 32;
/// The first row lies below the two rows of counters at the top of the hub, and a tip that wraps the count
/// takes the row below the third instead of one over them.
constexpr double TIP_FIRST_ROW_Y = 84;
/// Tips and banners drop this far into their rows, so that on the way they cross nothing above.
constexpr double DROP_DISTANCE = 12;
constexpr Size TIP_PADDING{32, 11};
constexpr double BANNER_REST_Y = 80;
constexpr Millis DROP_TIME = 200ms;
constexpr Millis READING_TIME = 2000ms;

constexpr Millis TITLE_TIME = 2000ms;
// Shares of the title's time.
constexpr double TITLE_ARRIVES = 0.2;
constexpr double TITLE_FADES = 0.8;
// Units a frame.
constexpr double TITLE_DRIFT = 0.2;
constexpr double TITLE_FADING_DRIFT = 0.1;

constexpr double CLICK_SCALE = 2;
constexpr double CLICK_SECONDS = 0.8;
constexpr double SPRITE_EFFECT_SCALE = 1.2;

constexpr int COLLECT_SCATTER = 10;
constexpr int COLLECT_LONGEST_WAIT_MS = 400;

/// Slides a centre title's band and words in from opposite sides, then lets the words drift and all fade.
class TitleMotion {
public:
    // Keeps references into the layout, so the motion must not be used after the layout has gone.
    explicit TitleMotion(TuiObject& layout)
        : layout(layout), bar(layout.element("sprBar")), title(layout.label("lblTitle")) {}

    // Expects rising progress from 0 to 1. At 0.1 both parts are still half a layout's width away;
    // at 0.9 the alpha is 1 - 0.1 / 0.2 = 0.5. The drift is added on each call, so its length
    // depends on the number of frames.
    void pose(double progress) {
        if (!arrived) {
            const double away = std::max(0.0, 1 - progress / TITLE_ARRIVES) * layout.tui_content_width;
            bar.x = bar.orgX - away;
            title.x = title.orgX + away;
            // Set only after a pose at or past the arrival share, where the distance is clamped to
            // 0. A frame that jumps from 0.19 to 0.25 therefore still puts both parts exactly in
            // place before the words drift.
            arrived = progress >= TITLE_ARRIVES;
        } else if (progress <= TITLE_FADES) {
            title.x -= TITLE_DRIFT;
        } else {
            layout.alpha = 1 - (progress - TITLE_FADES) / (1 - TITLE_FADES);
            title.x -= TITLE_FADING_DRIFT;
        }
    }

private:
    TuiObject& layout;
    TuiObject& bar;
    TuiObject& title;
    bool arrived = false;
};

// The piece stays invisible for its wait, pops up large, shrinks a little, flies to the target and
// bursts while fading. After the wait this takes 300 + 100 + 600 + 200 = 1200 ms.
std::vector<TransitionStep> collectFlight(Millis wait, Point to) {
    return {{.time = 0ms, .alpha = 0, .xScale = 0.1, .yScale = 0.1},
            {.time = wait},
            {.time = 300ms, .alpha = 1, .xScale = 2, .yScale = 2},
            {.time = 100ms, .xScale = 1.5, .yScale = 1.5},
            {.time = 600ms, .x = to.x, .y = to.y, .xScale = 1, .yScale = 1},
            {.time = 200ms, .alpha = 0, .xScale = 2.5, .yScale = 2.5}};
}

}  // namespace

Effects::Effects(Core& core, Ui& ui, const Tables& tables, const Sprites& sprites)
    : core(core),
      ui(ui),
      tables(tables),
      sprites(sprites),
      stage(core.engine.display.stage()),
      lifetime(core.engine.scheduler) {}

// The remainder keeps the sign of the count in C++, so adding the number of rows brings it back
// into 0 to 3: a count of -2 becomes -1 and then 3.
void Effects::showtip(const StringKey& key, const std::vector<Value>& values) {
    core.engine.host.console << "showtip:" << key.choices.front() << '\n';
    audio("tip");
    // The count falls below 0 when tips that have wrapped it end.
    tipsCount = ((tipsCount + 1) % TIP_ROWS + TIP_ROWS) % TIP_ROWS;

    TuiObject& tip = ui.mgr_tui.load(stage, "obj_tip.tui");
    TuiText& caption = tip.label("lblCaption");
    // The text goes in before the plate is sized, since the plate is fitted to the width and
    // height of the caption.
    caption.setText(core.mgr_lang.getString(key, values));
    if (TuiObject* plate = tip.tui_all("sprBG")) {
        plate->setSize(caption.getTextWidth() + TIP_PADDING.width,
                       std::max(plate->tui_content_height, caption.height() + TIP_PADDING.height));
    }
    // Counts 1, 2 and 3 give rows 0, 1 and 2, at y 84, 116 and 148; a count of 0 gives row 3, at y
    // 180.
    const int row = (tipsCount + TIP_ROWS - 1) % TIP_ROWS;
    dropIn(tip, TIP_FIRST_ROW_Y + TIP_ROW_HEIGHT * row, [this] { --tipsCount; });
}

void Effects::showAchievement(std::string_view id) {
    // A held banner is only stored by its id. One frame callback serves the whole list, so a
    // second is not started while the first is pending.
    if (bannerHold.isAlive()) {
        heldBanners.emplace_back(id);
        if (!bannersWaiting.isPending()) bannersWaiting = lifetime.eachFrame([this] { showHeldBanners(); });
        return;
    }
    TuiObject& banner = ui.mgr_tui.load(stage, "obj_achievement_tip.tui");
    banner.label("lblName").setText(core.mgr_lang.getString(fmt::format("achi.{}.name", id)));
    dropIn(banner, BANNER_REST_Y);
}

void Effects::showHeldBanners() {
    // Runs once a frame until the watched lifetime has ended.
    if (bannerHold.isAlive()) return;
    bannersWaiting.cancel();
    // The list is emptied before its banners are shown, because showAchievement may append to it
    // again and would otherwise change the list under the loop.
    for (const std::string& id : std::exchange(heldBanners, {})) {
        showAchievement(id);
    }
}

// A layout stays for 200 + 2000 + 200 = 2400 ms in all. It is removed first and `onGone` runs
// after that, so the callback must not use the layout.
void Effects::dropIn(TuiObject& layout, double restY, std::function<void()> onGone) const {
    layout.x = (stage.display.contentWidth() - layout.tui_content_width) / 2;
    transitionSP::to(layout,
                     {{.time = 0ms, .y = restY - DROP_DISTANCE, .alpha = 0},
                      {.time = DROP_TIME, .y = restY, .alpha = 1},
                      {.time = READING_TIME},
                      {.time = DROP_TIME, .y = restY - DROP_DISTANCE, .alpha = 0}},
                     [&layout, onGone = std::move(onGone)] {
                         layout.removeSelf();
                         if (onGone) onGone();
                     });
}

bool Effects::showCenterTitle(std::string_view key, const std::string& layout) {
    if (centerTitle) return false;
    TuiObject& band = ui.mgr_tui.load(stage, layout);
    centerTitle = band;
    band.moveTo(stage.display.centre() - Point{band.tui_content_width / 2, band.tui_content_height});
    band.label("lblTitle").setText(fmt::format("- {} -", core.mgr_lang.getString(key)));

    TitleMotion motion(band);
    // Moves band and words out to their sides at once, so that they are not seen at rest before
    // the first step of the task.
    motion.pose(0);
    // The task works on its own copy of the motion, which remembers between calls whether the
    // slide is over; that is why the lambda is mutable. It belongs to the band's lifetime, as the
    // motion refers to the band.
    core.te.addTask(
        band.lifetime,
        {.name = "centerTitle",
         .spendTime = TITLE_TIME,
         .onProgressing = [motion](Millis elapsed, Millis total) mutable { motion.pose(elapsed / total); },
         .onEnded = [&band] { band.removeSelf(); }});
    return true;
}

void Effects::addClickEffect(Point point) {
    ui.aparticle.newOneShotEmitter("click_eff", point.x, point.y);
    sprites.playOnce(stage, {"blue_click", point, CLICK_SECONDS}).setScale(CLICK_SCALE);
}

void Effects::addASpriteEffect(Point point, const std::string& animation) {
    sprites.playOnce(stage, {animation, point}).setScale(SPRITE_EFFECT_SCALE);
}

void Effects::newCollectAni(const std::string& picture, Point from, Point to, std::int64_t count) {
    // With no callback to guard, the core's own lifetime serves as the owner.
    newCollectAni(picture, from, to, count, core.lifetime, {});
}

void Effects::newCollectAni(const std::string& picture, Point from, Point to, std::int64_t count,
                            const Lifetime& owner, std::function<void()> onDone) {
    // At least one, so that the caller always hears of the end, and no sound is asked to repeat for ever.
    const int pieces = static_cast<int>(std::clamp<std::int64_t>(count, 1, MOST_COLLECT_PIECES));
    core.mgr_audio.playSound("jump", pieces);
    // Each piece carries a copy of this lambda, so the count of landings sits in a shared integer.
    // With a count of 10 there are 3 pieces: two landings return early, and the third calls back
    // and plays the sound. An owner that has ended loses only the callback, not the sound.
    const auto land = [this, pieces, landed = std::make_shared<int>(0), caller = owner.watch(),
                       onDone = std::move(onDone)] {
        if (++*landed < pieces) return;
        if (onDone && caller.isActive()) onDone();
        core.mgr_audio.playSound("collect", pieces);
    };

    Random& random = stage.display.effectsRandom;
    for (int i = 0; i < pieces; ++i) {
        DisplayObject& piece = newCollectPiece(picture);
        piece.x = from.x + random.between(-COLLECT_SCATTER, COLLECT_SCATTER);
        piece.y = from.y + random.between(-COLLECT_SCATTER, COLLECT_SCATTER);
        // Each piece draws its own wait, so the pieces set off one after another and a flight
        // lasts from 1200 to 1600 ms.
        const Millis wait(random.between(0, COLLECT_LONGEST_WAIT_MS));
        transitionSP::to(piece, collectFlight(wait, to), [&piece, land] {
            piece.removeSelf();
            land();
        });
    }
}

DisplayObject& Effects::newCollectPiece(const std::string& picture) const {
    // The common animation wins when both sources know the name.
    if (!sprites.commonSpriteData()->anim.contains(picture)) return sprites.newItemSprite(stage, picture);
    auto& piece = stage.add<ASprite>(core, sprites.commonSpriteData());
    piece.setAnimation(picture);
    piece.play(1);
    return piece;
}

// Only a sound yields a channel. Music starts without one, so an empty result does not mean that
// nothing plays.
std::optional<int> Effects::audio(std::string_view id) {
    const AudioDefinition* row = tables.audioData.find(id);
    if (!row) return std::nullopt;
    if (row->type == AudioDefinition::Type::Sound) return core.mgr_audio.playSound(row->file, row->loop);
    if (row->type == AudioDefinition::Type::Music) core.mgr_audio.playMusic(row->file);
    return std::nullopt;
}

}  // namespace velmora
