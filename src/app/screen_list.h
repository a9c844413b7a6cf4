#pragma once

#include <map>

#include "screens/screen.h"

namespace velmora {

/// Every scene, overlay and panel. It makes them known to the scene manager, and can show each directly.
class ScreenList {
public:
    /// Gives the player whatever progress a screen needs, and makes parameters for it.
    using Sample = std::function<std::any(const Services&)>;

    explicit ScreenList(ScreenContext context) : context(context), services(context.widgets) {}

    /// `kept` is what the scene remembers from visit to visit; its constructor gets a reference to each.
    template <std::derived_from<Screen> Kind, typename... Kept>
    void scene(const std::string& name, Sample sample = {}, Kept... kept) {
        define<Kind>(name, kept...);
        entries[name] = {"", std::move(sample),
                         [this, name](std::any params) { services.scenes.go(name, {}, std::move(params)); }};
    }

    /// `over` is the scene that the overlay belongs on. `kept` is as for a scene.
    template <std::derived_from<Overlay> Kind, typename... Kept>
    void overlay(const std::string& name, const std::string& over, Sample sample = {}, Kept... kept) {
        define<Kind>(name, kept...);
        entries[name] = {over, std::move(sample), [this, name](std::any params) {
                             services.scenes.showOverlay(name, {}, std::move(params));
                         }};
    }

    /// `show` runs once the scene `over` is there; it gives the sample progress and opens the panel. Progress
    /// that the scene must show as well goes in `before`, which runs before the scene is made.
    void panel(const std::string& name, const std::string& over, std::function<void(const Services&)> show,
               std::function<void(const Services&)> before = {});

    std::vector<std::string> names() const;
    /// Shows the screen with its sample. Throws for a name that is no screen's.
    void open(const std::string& name) const;

private:
    struct Entry {
        std::string over;
        Sample sample;
        std::function<void(std::any params)> show;
    };

    template <typename Kind, typename... Kept>
    void define(const std::string& name, Kept... kept) {
        services.scenes.define(name, [this, kept...](Group& parent) mutable -> Scene& {
            return parent.add<Kind>(context, kept...);
        });
    }

    ScreenContext context;
    Services services;
    std::map<std::string, Entry> entries;
};

}  // namespace velmora
