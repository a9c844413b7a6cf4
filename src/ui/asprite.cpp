/*
 * Plays sprite animations. A task turns elapsed time into a step, setFrame accepts or refuses that
 * step, and drawStep lays out its parts on PartHolders that are reused from step to step. Steps
 * and extra images are numbered from 1 for callers, while the vectors behind them count from 0.
 * The end of a cycle and stop also go through setFrame, so the listener hears of those steps too.
 * Extra images lie beside the parts and bob on the same task, so they move only while it runs.
 */
#include "ui/asprite.h"

#include <fmt/format.h>

#include "core/core.h"

namespace velmora {

namespace {

/// The shown step is worked out on one frame in this many.
constexpr int CADENCE = 3;
constexpr double QUARTER_TURN = 90;
constexpr double BOB_STEP = 0.15;
constexpr double BOB_REACH = 1;

/// A flag sets only its own property, so flags add up until a step comes without one.
void applyStepFlags(Group& frame, SpriteFlags flags) {
    // A step with flipX followed by one with rot90 is shown both mirrored and turned; the next
    // step without flags clears both.
    if (flags == SpriteFlags{}) {
        frame.setScale(1);
        frame.rotation = 0;
    }
    if (flags.flipX) frame.xScale = -1;
    if (flags.flipY) frame.yScale = -1;
    if (flags.rot90) frame.rotation = QUARTER_TURN;
}

ASprite& prepare(Core& core, Group& parent, SpriteDataPtr data, const Playback& playback) {
    auto& sprite = parent.add<ASprite>(core, std::move(data));
    sprite.moveTo(playback.position);
    sprite.setAnimation(playback.animation);
    // The time scale is worked out from the current animation's length, so the animation must be
    // set first.
    if (playback.seconds) sprite.setTimeScaleBySpendTime(*playback.seconds);
    return sprite;
}

}  // namespace

PartHolder::PartHolder(Display& display, ASprite& sprite)
    : Group(display), parentSprite(sprite), image(add<Image>()) {}

bool PartHolder::changeModule(std::string_view id) {
    if (!parentSprite) return false;
    const SpriteData& data = *parentSprite->data;
    const auto place = data.findModule(parentSprite->getReplacedModuleId(id));
    if (!place) return false;
    show(data, data.modules[*place]);
    image.moveTo({module->size.width / 2, module->size.height / 2});
    return true;
}

// An undefined module changes nothing, so the holder keeps what it showed before.
void PartHolder::show(const SpriteData& data, const SpriteModule& wanted) {
    if (&wanted == module || !wanted.isDefined) return;
    module = &wanted;
    image.setPicture(data.pictureOf(wanted));
    image.setSize(wanted.size);
}

// The image is placed by its centre, and a quarter turn swaps its sides: a module of 40 by 20 is
// centred at (20, 10) upright and at (10, 20) turned.
void PartHolder::orient(SpriteFlags flags) {
    const auto [width, height] = module->size;
    image.moveTo(flags.rot90 ? Point{height / 2, width / 2} : Point{width / 2, height / 2});
    image.xScale = flags.flipX ? -1 : 1;
    image.yScale = flags.flipY ? -1 : 1;
    image.rotation = flags.rot90 ? QUARTER_TURN : 0;
}

// Null data becomes an empty set, so the other methods can read `data` without a check.
ASprite::ASprite(Display& display, Core& core, SpriteDataPtr given)
    : Group(display),
      data(given ? std::move(given) : std::make_shared<const SpriteData>()),
      core(core),
      parts(add<Group>()) {}

// False means that nothing changed: the animation was already set, or it is unknown and the former
// one stays. A change draws nothing by itself.
bool ASprite::setAnimation(std::string_view name) {
    if (animationData && name == animationName) return false;
    const auto found = data->anim.find(name);
    if (found == data->anim.end()) {
        display.missing.report("animation", fmt::format("{} of {}", name, data->name));
        return false;
    }
    animationName = found->first;
    animationData = &found->second;
    // Without this, a step with the same number as the one shown would be refused as already
    // drawn.
    shownStep = -1;
    return true;
}

double ASprite::aniFramesCount() const {
    return stepCount() > 0 ? animationData->back().endTick : 0;
}

// A run still under way is stopped first: it jumps to its last step, and its `onDone` is not
// called.
void ASprite::play(int loop, std::function<void()> onDone) {
    if (!animationData || !parts) return;
    stop();
    cycles = 0;
    playing = true;
    playTask = core.te.addTask(
        lifetime, {.name = "asprite",
                   .spendTime = 1s * getActualSpendTime(),
                   .loop = loop,
                   .onProgressing = [this](Millis elapsed, Millis) { progress(elapsed); },
                   .onEnded = [this, loop, onDone = std::move(onDone)] { endCycle(loop, onDone); }});
    // Progress draws on one frame in three, so the first step is shown at once.
    setFrame(1);
}

void ASprite::progress(Millis elapsed) {
    cadence = (cadence + 1) % CADENCE;
    if (cadence != 0) return;
    // Division turns real time into the animation's own time: at a timescale of 2, 400 ms have
    // used up 200 ms of it.
    setFrame(getFrameByTime(elapsed / flooredTimescale()));
    for (ExtraImage& extra : images) {
        extra.bob();
    }
}

void ASprite::endCycle(int loop, const std::function<void()>& onDone) {
    // The cadence may have skipped the last step, so it is shown here.
    setFrame(stepCount());
    // With three loops, the first two ends return here and the third finishes. The listener called
    // by setFrame may have removed the sprite, in which case `onDone` is not called.
    if (++cycles < loop || isRemoved()) return;
    playing = false;
    if (onDone) onDone();
}

void ASprite::stop() {
    if (!playTask) return;
    playTask->dispose();
    playTask.reset();
    playing = false;
    setFrame(stepCount());
}

void ASprite::pause() {
    if (playTask && !playTask->isPaused()) playTask->pause();
}

void ASprite::resume() {
    if (playTask) playTask->resume();
}

// Refuses a number out of range, a sprite that was cleared, and the step already shown unless
// forced. A step without a frame is refused too and leaves the former one standing.
bool ASprite::setFrame(int index, bool force) {
    if (index < 1 || index > stepCount() || !parts || (index == shownStep && !force)) return false;
    const SpriteStep& step = (*animationData)[index - 1];
    if (!step.frame) return false;
    shownStep = index;
    // A copy, because a listener may replace itself.
    if (const auto listener = onFrameChanged) listener(animationName, index);
    // Asked again because the listener may have cleared the sprite.
    if (parts) drawStep(step);
    return true;
}

// Holders grow to the largest frame so far and are then reused. After a frame of five parts, one
// of three hides the last two holders.
void ASprite::drawStep(const SpriteStep& step) {
    const std::vector<SpritePart>& frame = data->frames[*step.frame];
    while (holders.size() < frame.size()) {
        holders.push_back(&parts->add<PartHolder>(*this));
    }
    for (std::size_t i = 0; i < holders.size(); ++i) {
        PartHolder& holder = *holders[i];
        if (i < frame.size()) holder.show(*data, moduleFor(frame[i]));
        holder.isVisible = i < frame.size() && holder.module;
        if (!holder.isVisible) continue;
        holder.moveTo(frame[i].position + step.offset);
        holder.orient(frame[i].flags);
    }
    applyStepFlags(*parts, step.flags);
}

const SpriteModule& ASprite::moduleFor(const SpritePart& part) const {
    const auto replaced = replacedPlaces.find(part.module);
    return data->modules[replaced == replacedPlaces.end() ? part.module : replaced->second];
}

// At 24 ticks a second, a step that ends at tick 12 gives 500 ms. A number past the last step
// gives the whole length, and one below 1 gives zero.
Millis ASprite::getFrameSpendTime(int index) const {
    const int last = std::min(index, stepCount());
    return last < 1 ? 0ms : Millis((*animationData)[last - 1].endTick * 1000 / fps);
}

// With steps ending at 100, 200 and 300 ms, a time of 100 or 200 gives step 2, and 201 gives step
// 3. Later times stay on the last step.
int ASprite::getFrameByTime(Millis unscaled) const {
    if (stepCount() < 2 || unscaled < getFrameSpendTime(1)) return 1;
    int index = 2;
    while (index < stepCount() && unscaled > getFrameSpendTime(index)) {
        ++index;
    }
    return index;
}

void ASprite::setTimeScaleBySpendTime(double seconds) {
    // An animation without length keeps its timescale, since there is nothing to divide by.
    if (aniFramesCount() > 0) timescale = seconds / getOriginalSpendTime();
}

// Kept twice: by id for single modules, and by place for the fast lookup while drawing. The step
// on screen stays as it is until it is drawn again.
bool ASprite::replaceModule(std::string_view oldId, std::string_view newId) {
    const auto place = data->findModule(newId);
    if (!place) return false;
    const std::string replaced = normalModuleId(oldId);
    replacedTable[replaced] = newId;
    if (const auto old = data->moduleIndex.find(replaced); old != data->moduleIndex.end())
        replacedPlaces[old->second] = *place;
    return true;
}

bool ASprite::replaceModuleByName(std::string_view oldName, std::string_view newName) {
    return isModuleExists(oldName) && isModuleExists(newName) &&
           replaceModule(data->moduleMap.find(oldName)->second, data->moduleMap.find(newName)->second);
}

std::string ASprite::getReplacedModuleId(std::string_view id) const {
    const std::string normal = normalModuleId(id);
    const auto replaced = replacedTable.find(normal);
    return replaced == replacedTable.end() ? normal : replaced->second;
}

PartHolder* ASprite::getModule(Group& parent, std::string_view id) {
    auto& holder = parent.add<PartHolder>(*this);
    if (holder.changeModule(id)) return &holder;
    holder.removeSelf();
    return nullptr;
}

int ASprite::addImage(std::string_view name) {
    Image* image = core.mgr_res.newImage(*this, name);
    if (!image) return -1;
    // A second mirroring cancels that of the sprite, so the picture is not shown reversed.
    if (xScale < 0) image->xScale = -1;
    images.push_back({image});
    return static_cast<int>(images.size());
}

Image* ASprite::getImage(int index) const {
    return index >= 1 && index <= std::ssize(images) ? images[index - 1].image.get() : nullptr;
}

void ASprite::setBobbing(int index, bool bobbing) {
    const Image* image = getImage(index);
    if (!image) return;
    images[index - 1].actived = bobbing;
    images[index - 1].restY = image->y;
}

// Each call moves the image by 0.15. From rest it turns after the seventh move, at 1.05, and then
// needs fourteen moves to turn on the other side.
void ASprite::ExtraImage::bob() {
    if (!actived || !image) return;
    image->y += movesUp ? -BOB_STEP : BOB_STEP;
    const double strayed = movesUp ? restY - image->y : image->y - restY;
    if (strayed > BOB_REACH) movesUp = !movesUp;
}

bool ASprite::removeImage(int index) {
    if (index < 1 || index > std::ssize(images)) return false;
    // The entry stays in the list, so the numbers of later images remain valid.
    images[index - 1].image.remove();
    return true;
}

void ASprite::clearImages() {
    for (; !images.empty(); images.pop_back()) {
        images.back().image.remove();
    }
}

void ASprite::clear() {
    // Stopping draws the last step, so it has to come before the holders and their group go.
    stop();
    clearImages();
    holders.clear();
    parts.remove();
}

ASprite* newSprite(Core& core, Group& parent, SpriteDataPtr data) {
    return data ? &parent.add<ASprite>(core, std::move(data)) : nullptr;
}

ASprite& playLooping(Core& core, Group& parent, SpriteDataPtr data, const Playback& playback) {
    ASprite& sprite = prepare(core, parent, std::move(data), playback);
    sprite.play();
    return sprite;
}

ASprite& playOnce(Core& core, Group& parent, SpriteDataPtr data, const Playback& playback,
                  std::function<void()> onDone) {
    ASprite& sprite = prepare(core, parent, std::move(data), playback);
    const auto finish = [&sprite, onDone = std::move(onDone)] {
        sprite.removeSelf();
        if (onDone) onDone();
    };
    if (sprite.isAnimationExists(playback.animation)) {
        sprite.play(1, finish);
    } else {
        // Finishing waits for the scheduler, so that the caller has the reference before the
        // sprite is removed.
        sprite.lifetime.after(0ms, finish);
    }
    return sprite;
}

}  // namespace velmora
