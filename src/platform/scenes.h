#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>

#include "platform/display/group.h"
#include "platform/scene_effects.h"

namespace velmora {

class Scenes;

/// "Will" comes before the transition, "did" after it.
enum class Phase { Will, Did };

/// One visit to a scene or an overlay. It is made anew for each visit and removed when it has been left.
class Scene : public Group {
public:
    using Group::Group;

    const std::string& name() const { return sceneName; }

protected:
    /// Builds the display. The scene is already the current one (or the open overlay).
    virtual void create() {}
    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}
    /// The last call, just before the scene is removed.
    virtual void destroy() {}

    /// What the opener handed over, or null when it gave nothing or something of another type.
    template <typename Params>
    const Params* params() const {
        return std::any_cast<Params>(&parameters);
    }

private:
    friend class Scenes;

    std::string sceneName;
    std::any parameters;
};

/// Changes between scenes and shows one modal overlay above the current one.
/// A change asked for from inside a scene's phase is carried out right after that phase's own change.
class Scenes {
public:
    /// Adds a new scene object to the group.
    using Factory = std::function<Scene&(Group& parent)>;

    explicit Scenes(Display& display);

    void define(const std::string& name, Factory factory);
    bool isDefined(std::string_view name) const { return factories.contains(name); }
    std::vector<std::string> names() const;

    /// Closes the overlay and leaves the current scene; going to the current scene makes it anew.
    void go(const std::string& name, SceneEffect effect = {}, std::any params = {});
    /// Replaces any open overlay. Nothing beneath it gets touches.
    void showOverlay(const std::string& name, SceneEffect effect = {}, std::any params = {});
    void hideOverlay(SceneEffect effect = {});

    Scene* current() const { return scene.get(); }
    /// None from the moment it begins to hide.
    Scene* overlay() const { return shownOverlay.get(); }
    /// Empty when there is none.
    std::string currentName() const { return scene ? scene->name() : ""; }
    std::string overlayName() const { return shownOverlay ? shownOverlay->name() : ""; }
    bool isChanging() const { return sceneChange.running || overlayChange.running; }

    /// Destroys the overlay and the scene at once.
    void clear();

private:
    /// A transition under way; either side may be absent.
    struct Change {
        bool running = false;
        SceneEffect effect;
        Handle<Scene> leaving;
        Handle<Scene> entering;
        Ticket animation;
    };

    void enqueue(std::function<void()> step);
    bool require(const std::string& name);
    void open(Handle<Scene>& slot, Group& layer, const std::string& name, std::any params);
    void closeOverlay(SceneEffect effect);
    void begin(Change& change, SceneEffect effect, Handle<Scene> leaving, Handle<Scene> entering);
    void pose(const Change& change, double progress);
    void finish(Change& change);
    void updateTouchGuards();
    static void leave(Scene& leaving);
    static void dismiss(Scene& leaving);

    Display& display;
    Lifetime lifetime;
    Group& sceneLayer;
    DisplayObject& modalShield;
    Group& overlayLayer;
    DisplayObject& curtain;

    std::map<std::string, Factory, std::less<>> factories;
    Handle<Scene> scene;
    Handle<Scene> shownOverlay;
    Change sceneChange;
    Change overlayChange;
    std::deque<std::function<void()>> steps;
    bool stepping = false;
};

}  // namespace velmora
