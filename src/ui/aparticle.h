#pragma once

#include <map>

#include "core/json.h"
#include "platform/display/particles.h"

namespace velmora {

/// The end of a burst.
struct EmitterEvent {
    std::string phase = "finished";
    std::string name;
};

/// Knows the game's particle types, and makes emitters that screens hold by name.
///
/// A new emitter lies on the stage until it is inserted into a layer, and then goes with that layer at the
/// latest. While every name is in use, a new emitter is refused: its name is empty, which names nothing.
class ParticleManager {
public:
    static constexpr int MOST_EMITTERS = 1000;
    static constexpr double DEFAULT_RATE = 12;

    explicit ParticleManager(Display& display);

    /// Takes the decoded "dat/particle.jsn"; anything but a map holds no types.
    void init(const Json& types);

    /// A burst that deletes itself and then calls `onFinished`.
    std::string newOneShotEmitter(std::string_view type, double x, double y,
                                  std::function<void(const EmitterEvent&)> onFinished = {});
    std::string newEmitter(std::string_view type, double x, double y, double rate = DEFAULT_RATE);
    /// Null when there is no such emitter.
    ParticleEmitter* getEmitter(std::string_view name) const;
    void deleteEmitter(std::string_view name);
    /// Names in use, those of emitters that have gone included.
    int heldCount() const { return static_cast<int>(emitters.size()); }

private:
    std::string create(std::string_view type, Point position, Emission emission);
    std::optional<std::string> drawFreeName();
    std::shared_ptr<const ParticleKind> kindOf(std::string_view type) const;

    Display& display;
    Lifetime lifetime;
    std::map<std::string, std::shared_ptr<const ParticleKind>, std::less<>> kinds;
    struct Named {
        Handle<ParticleEmitter> emitter;
        /// A burst's name is let go when it goes, finished or not, since nobody else deletes a burst by name.
        std::shared_ptr<void> release;
    };

    std::map<std::string, Named, std::less<>> emitters;
};

}  // namespace velmora
