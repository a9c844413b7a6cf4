#pragma once

#include "core/taskengine.h"
#include "platform/display/group.h"
#include "platform/display/image.h"
#include "ui/sprite_data.h"

namespace velmora {

class ASprite;

/// Shows one module of a sprite, with the module's top-left corner at its origin.
class PartHolder : public Group {
public:
    PartHolder(Display& display, ASprite& sprite);

    const Handle<ASprite> parentSprite;
    Image& image;

    /// Shows that module, or its replacement. False, and no change, when it is not defined.
    bool changeModule(std::string_view id);
    /// Empty while it has no module.
    std::string moduleId() const { return module ? module->id : ""; }

private:
    friend class ASprite;

    void show(const SpriteData& data, const SpriteModule& wanted);
    void orient(SpriteFlags flags);

    const SpriteModule* module = nullptr;
};

/// Shows one step of a named animation at a time. Its play ends with it, so `removeSelf` is all it takes to
/// be rid of one. Steps and extra images count from 1.
class ASprite : public Group {
public:
    static constexpr int FOREVER = TaskSpec::FOREVER;
    static constexpr double LEAST_TIMESCALE = 0.05;

    /// Null data counts as data without animations.
    ASprite(Display& display, Core& core, SpriteDataPtr data);

    const SpriteDataPtr data;
    double fps = 30;       ///< Ticks a second.
    double timescale = 1;  ///< 2 plays at half speed.
    /// Called before the step is drawn.
    std::function<void(const std::string& animation, int step)> onFrameChanged;

    /// Selects without showing anything. False when it is selected already, or (reported) not in the data.
    bool setAnimation(std::string_view name);
    bool isAnimationExists(std::string_view name) const { return data->anim.contains(name); }
    /// Empty while none is selected.
    const std::string& currentAniName() const { return animationName; }
    /// Ticks in one cycle.
    double aniFramesCount() const;

    /// `onDone` is called after the last cycle, or after every cycle of an endless play. It may remove the
    /// sprite or play it again.
    void play(int loop = FOREVER, std::function<void()> onDone = {});
    /// Ends a play on its last step, without `onDone`.
    void stop();
    void pause();
    void resume();
    /// An endless play counts as playing only during its first cycle.
    bool isPlaying() const { return playing; }
    /// Cycles finished in the current play.
    int played() const { return cycles; }

    /// False when nothing was drawn: there is no such step, or it is shown already and `force` is off.
    bool setFrame(int index, bool force = false);
    /// -1 until a step of the selected animation has been shown.
    int currentFrame() const { return shownStep; }
    /// When that step ends, at time scale 1.
    Millis getFrameSpendTime(int index) const;
    int getFrameByTime(Millis unscaled) const;

    /// Seconds in one cycle, without and with the time scale.
    double getOriginalSpendTime() const { return aniFramesCount() / fps; }
    double getActualSpendTime() const { return getOriginalSpendTime() * flooredTimescale(); }
    /// Makes one cycle of the selected animation last that long.
    void setTimeScaleBySpendTime(double seconds);
    void restoreTimeScale() { timescale = 1; }

    /// Takes effect with the next step that is drawn. `newId` must be in the normal form.
    bool replaceModule(std::string_view oldId, std::string_view newId);
    bool replaceModuleByName(std::string_view oldName, std::string_view newName);
    std::string getReplacedModuleId(std::string_view id) const;
    bool isModuleExists(std::string_view name) const { return data->moduleMap.contains(name); }
    /// Adds a holder of that module, or of its replacement, to `parent`; null when it is not defined.
    PartHolder* getModule(Group& parent, std::string_view id);

    /// Holds the parts and carries the step's flag; empty after `clear`.
    const Handle<Group>& frameGroup() const { return parts; }
    /// Holder i shows part i of the shown frame.
    const std::vector<PartHolder*>& spriteList() const { return holders; }

    /// Lays an image file above everything so far, and gives its index; -1 when it is missing.
    int addImage(std::string_view name);
    Image* getImage(int index) const;
    /// An active image bobs about its present place while the sprite plays.
    void activeImage(int index) { setBobbing(index, true); }
    void deactiveImage(int index) { setBobbing(index, false); }
    /// The other images keep their indexes.
    bool removeImage(int index);
    void clearImages();

    /// Stops and empties the sprite for good.
    void clear();

    ElementFacts describe() const override { return {.type = "asprite"}; }

private:
    /// An image that lies above the parts.
    struct ExtraImage {
        Handle<Image> image;
        bool actived = false;
        bool movesUp = false;
        double restY = 0;

        void bob();
    };

    double flooredTimescale() const { return std::max(LEAST_TIMESCALE, timescale); }
    int stepCount() const { return animationData ? static_cast<int>(animationData->size()) : 0; }
    void progress(Millis elapsed);
    void endCycle(int loop, const std::function<void()>& onDone);
    void drawStep(const SpriteStep& step);
    const SpriteModule& moduleFor(const SpritePart& part) const;
    void setBobbing(int index, bool bobbing);

    Core& core;
    Handle<Group> parts;
    std::vector<PartHolder*> holders;
    std::vector<ExtraImage> images;
    SpriteData::ByName<std::string> replacedTable;
    std::map<std::size_t, std::size_t> replacedPlaces;  ///< The same by index, for drawing.

    std::string animationName;
    const std::vector<SpriteStep>* animationData = nullptr;
    int shownStep = -1;
    std::optional<Task> playTask;
    bool playing = false;
    int cycles = 0;
    int cadence = 0;
};

/// Adds an idle sprite to `parent`; null without data.
ASprite* newSprite(Core& core, Group& parent, SpriteDataPtr data);

/// An animation to start in one call.
struct Playback {
    std::string animation;
    Point position;
    std::optional<double> seconds;  ///< Of one cycle; none keeps the animation's own pace.
};

/// Adds a sprite that repeats an animation until it is removed.
ASprite& playLooping(Core& core, Group& parent, SpriteDataPtr data, const Playback& playback);
/// Adds a sprite that plays an animation, removes itself and then calls `onDone`. Without such an animation
/// that happens on the next frame, so nothing is left waiting.
ASprite& playOnce(Core& core, Group& parent, SpriteDataPtr data, const Playback& playback,
                  std::function<void()> onDone = {});

}  // namespace velmora
