#pragma once

#include <map>

#include "widgets/services.h"

namespace velmora {

/// What every screen and panel does with its layout: load it, find its elements, and act on a touch that
/// ends on one of them, after the click effect.
class Controls : public Services {
public:
    using Action = std::function<void(const TuiEvent&)>;

    Controls(Widgets& widgets, Group& view) : Services(widgets), view(view) {}
    virtual ~Controls() = default;

    /// Loads the layout into the screen.
    TuiObject& load(const std::string& file, TuiCache cache = TuiCache::Use);
    /// For further layouts whose elements act like the screen's own.
    TuiHandler handler();

    /// Runs the action, which may take the `TuiEvent`, when a touch ends on an element of this id.
    /// The layout must have one.
    template <typename Callback>
    void on(const std::string& elementId, Callback action) {
        element(elementId);
        onAny(elementId, std::move(action));
    }

    /// The same for elements that are made later, or that a layout may do without.
    template <typename Callback>
    void onAny(const std::string& elementId, Callback action) {
        if constexpr (std::is_invocable_v<Callback, const TuiEvent&>) {
            actions[elementId] = std::move(action);
        } else {
            actions[elementId] = [action = std::move(action)](const TuiEvent&) { action(); };
        }
    }

    // The lookups of `TuiObject`, on the layout.
    TuiObject& element(std::string_view elementId) { return layout->element(elementId); }
    TuiObject& group(std::string_view elementId) { return layout->group(elementId); }
    TuiText& label(std::string_view elementId) { return layout->label(elementId); }
    TuiButton& button(std::string_view elementId) { return layout->button(elementId); }
    TuiImage& image(std::string_view elementId) { return layout->image(elementId); }

    Handle<TuiObject> layout;

protected:
    /// Hears every event of the layout.
    virtual bool onTUIEvent(const TuiEvent& event);
    /// While this is false, a touch gets its click effect and nothing more.
    virtual bool acceptsActions() const { return true; }

    bool clickEffect = true;

private:
    Group& view;
    std::map<std::string, Action> actions;
};

}  // namespace velmora
