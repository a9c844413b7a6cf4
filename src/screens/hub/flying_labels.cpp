/*
 * Throws short texts from pools of ready layout instances, one pool for each layout name.
 * throwLabel looks for the pool among the stage's children and adds it on first use. launch then
 * takes the next instance in turn, fills it in and starts its flight.
 */
#include "screens/hub/flying_labels.h"

#include "core/transitionSP.h"

namespace velmora {

namespace {

/// The instances of one layout, which take turns: the oldest is thrown again even while it still flies.
class LabelPool : public Group {
public:
    static constexpr std::size_t COUNT = 20;

    LabelPool(Display& display, TuiManager& mgr_tui, std::string name)
        : Group(display), layout(std::move(name)) {
        for (Instance& instance : instances) {
            instance.root = &mgr_tui.load(*this, layout);
            instance.root->alpha = 0;
        }
    }

    const std::string layout;

    void launch(const ThrownLabel& label) {
        Instance& instance = instances[current];
        // Wraps from 19 to 0, so the twenty-first label reuses the instance of the first.
        current = (current + 1) % COUNT;

        TuiObject& root = *instance.root;
        root.label("lblCaption").setText(label.text);
        root.element("sprBurst").alpha = label.burst > 0 ? 1 : 0;
        root.moveTo(label.from);
        // The instance may still be flying from its last turn, and the old transition would pull
        // it away from the new path.
        transitionSP::cancel(instance.flight);
        instance.flight = transitionSP::to(root, flightOf(label));
    }

private:
    struct Instance {
        TuiObject* root = nullptr;
        Transition flight;
    };

    // Up is towards smaller y. Thrown from x 100 to the left with a random 50, the label peaks at
    // x 50. A burst of 0.5 gives a size of 1.5, so it swells to 2.5 at the peak and shrinks to 1.5
    // as it fades; without a burst these are 2 and 1.
    std::vector<TransitionStep> flightOf(const ThrownLabel& label) const {
        Random& random = display.effectsRandom;
        const double peakY = label.from.y - random.between(10, 60);
        const double peakX = label.from.x + random.between(30, 80) * label.direction;
        const double size = 1 + label.burst;
        // An instance rests at alpha 0, so the first step has to make it visible.
        return {{.time = 0ms, .alpha = 1},
                {.time = 150ms, .x = peakX, .y = peakY, .xScale = size + 1, .yScale = size + 1},
                {.time = 800ms, .alpha = 0, .xScale = size, .yScale = size}};
    }

    std::array<Instance, COUNT> instances;
    std::size_t current = 0;
};

LabelPool& poolOf(const Services& services, const std::string& layout) {
    Group& stage = services.engine.display.stage();
    for (DisplayObject* object : stage.children()) {
        auto* pool = dynamic_cast<LabelPool*>(object);
        if (pool && pool->layout == layout) return *pool;
    }
    return stage.add<LabelPool>(services.mgr_tui, layout);
}

}  // namespace

void throwLabel(const Services& services, const std::string& layout, const ThrownLabel& label) {
    poolOf(services, layout).launch(label);
}

}  // namespace velmora
