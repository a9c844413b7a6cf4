#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "platform/display/display_object.h"

namespace velmora {

/// How one kind of particle looks and moves. A "spread" is the most that chance adds or takes away.
struct ParticleSettings {
    double density = 1;      ///< Particles for each unit of an emitter's rate.
    double lifetime = 1000;  ///< Milliseconds.
    double lifetimeSpread = 0;
    double areaWidth = 0;  ///< The box, around the emitter, in which particles appear.
    double areaHeight = 0;
    double direction = 0;  ///< Degrees clockwise from straight up.
    double directionSpread = 180;
    double speed = 0;  ///< Units a second.
    double speedSpread = 0;
    double gravityX = 0;  ///< Units a second, gained each second.
    double gravityY = 0;
    double scaleStart = 1;
    double scaleEnd = 1;
    double scaleSpread = 0;  ///< As a share of the scale.
    double spin = 0;         ///< Degrees a second.
    double spinSpread = 0;
    double alpha = 1;
    double fadeIn = 0;  ///< Milliseconds.
    double fadeOut = 300;
    BlendMode blendMode = BlendMode::Normal;

    /// Reads the members of a JSON object that are named like the fields; "blendMode" is a mode's name.
    static ParticleSettings fromJson(const nlohmann::json& record);
};

/// A kind of particle.
struct ParticleKind {
    ParticleSettings settings;
    std::vector<Picture> frames;
    /// One cycle through the frames; 0 gives each particle one frame, by chance, for its whole life.
    Millis animationTime{};
};

/// When, and how much, an emitter emits.
struct Emission {
    double rate = 1;    ///< Times the kind's density: particles a second, or all of a burst.
    Millis duration{};  ///< 0 is a burst.
    Millis delay{};
    bool loop = false;  ///< Never stops by itself.
};

/// Emits particles of one kind around its origin and moves them on every frame. Touches go through it.
class ParticleEmitter : public DisplayObject {
public:
    static constexpr std::size_t MOST_PARTICLES = 1000;

    ParticleEmitter(Display& display, std::shared_ptr<const ParticleKind> kind, Emission emission);

    /// Called once, when the emission is over and its last particle has gone.
    std::function<void()> onEnded;

    std::size_t particleCount() const { return particles.size(); }
    std::optional<Rect> localBounds() const override { return std::nullopt; }

protected:
    void draw(Canvas& canvas, const Paint& paint) const override;

private:
    struct Particle {
        Point origin;
        Point velocity;
        Millis born;
        Millis lifetime;
        double scale;
        double spin;
        int frame;
    };

    void update();
    double dueCount(Millis running) const;
    void emitOne();
    void drawParticle(const Particle& particle, Canvas& canvas, const Paint& paint) const;

    std::shared_ptr<const ParticleKind> kind;
    Emission emission;
    Millis start;
    double emitted = 0;
    std::vector<Particle> particles;
    Ticket updating;
};

}  // namespace velmora
