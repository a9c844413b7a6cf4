/*
 * Spawns particles of one kind and draws them straight from their age. The frame callback set up
 * in the constructor runs update, which drops expired particles, works out how many should have
 * appeared by now and adds the difference through emitOne. Chance is settled at birth, so drawing
 * needs only the stored particle, the shared kind and the clock. An emission that doesn't loop
 * cancels the callback once its last particle has gone.
 */
#include "platform/display/particles.h"

#include <nlohmann/json.hpp>

#include "platform/display/display.h"

namespace velmora {

namespace {

// fromJson walks this table, so a new numeric setting keeps its default until it has a row here.
constexpr std::pair<const char*, double ParticleSettings::*> NUMBER_FIELDS[] = {
    {"density", &ParticleSettings::density},
    {"lifetime", &ParticleSettings::lifetime},
    {"lifetimeSpread", &ParticleSettings::lifetimeSpread},
    {"areaWidth", &ParticleSettings::areaWidth},
    {"areaHeight", &ParticleSettings::areaHeight},
    {"direction", &ParticleSettings::direction},
    {"directionSpread", &ParticleSettings::directionSpread},
    {"speed", &ParticleSettings::speed},
    {"speedSpread", &ParticleSettings::speedSpread},
    {"gravityX", &ParticleSettings::gravityX},
    {"gravityY", &ParticleSettings::gravityY},
    {"scaleStart", &ParticleSettings::scaleStart},
    {"scaleEnd", &ParticleSettings::scaleEnd},
    {"scaleSpread", &ParticleSettings::scaleSpread},
    {"spin", &ParticleSettings::spin},
    {"spinSpread", &ParticleSettings::spinSpread},
    {"alpha", &ParticleSettings::alpha},
    {"fadeIn", &ParticleSettings::fadeIn},
    {"fadeOut", &ParticleSettings::fadeOut},
};

/// The share of a fade of `length` milliseconds that `done` covers.
double faded(Millis done, double length) {
    // A length of 0 means no fade and avoids the division; `done` must not be negative, as only
    // the upper end is limited.
    return length > 0 ? std::min(1.0, done.count() / length) : 1;
}

}  // namespace

ParticleSettings ParticleSettings::fromJson(const nlohmann::json& record) {
    ParticleSettings settings;
    for (const auto& [name, field] : NUMBER_FIELDS) {
        if (const auto value = record.find(name); value != record.end() && value->is_number())
            settings.*field = *value;
    }
    if (const auto mode = record.find("blendMode"); mode != record.end() && mode->is_string()) {
        settings.blendMode = blendModeNamed(mode->get<std::string>()).value_or(BlendMode::Normal);
    }
    return settings;
}

ParticleEmitter::ParticleEmitter(Display& display, std::shared_ptr<const ParticleKind> kind,
                                 Emission emission)
    : DisplayObject(display),
      kind(std::move(kind)),
      emission(emission),
      start(lifetime.now() + emission.delay) {
    // The parameter of the same name has been moved from and is null by now, hence `this`.
    blendMode = this->kind->settings.blendMode;
    updating = lifetime.eachFrame([this] { update(); });
}

void ParticleEmitter::update() {
    const Millis now = lifetime.now();
    if (now < start) return;
    std::erase_if(particles,
                  [now](const Particle& particle) { return now - particle.born >= particle.lifetime; });

    // Rounding up brings the first particle of a steady emission as soon as any time has passed;
    // 7.5 due become 8.
    const double due = std::ceil(dueCount(now - start));
    for (; emitted < due && particles.size() < MOST_PARTICLES; ++emitted) {
        emitOne();
    }
    // Particles that the cap held back are written off here, or they would burst out as soon as
    // there was room.
    emitted = due;

    if (emission.loop || now - start < emission.duration || !particles.empty()) return;
    updating.cancel();
    if (onEnded) onEnded();
}

// Counts from the start, not from the last frame, so uneven frames lose nothing. With a rate of 10
// and a density of 2, a loop owes 30 after 1.5 seconds, an emission of one second stops at 20, and
// a burst owes its 20 at once.
double ParticleEmitter::dueCount(Millis running) const {
    const double amount = emission.rate * kind->settings.density;
    if (emission.loop) return amount * (running / 1s);
    return emission.duration > 0ms ? amount * (std::min(running, emission.duration) / 1s) : amount;
}

void ParticleEmitter::emitOne() {
    const ParticleSettings& settings = kind->settings;
    Random& chance = display.effectsRandom;
    const double angle = toRadians(chance.around(settings.direction, settings.directionSpread));
    // Direction 0 gives (0, -1), which is up because y grows downwards, and 90 gives (1, 0). The
    // lifetime is at least FRAME_TIME because drawParticle divides by it.
    particles.push_back({
        .origin = {chance.around(0, settings.areaWidth / 2), chance.around(0, settings.areaHeight / 2)},
        .velocity =
            Point{std::sin(angle), -std::cos(angle)} * chance.around(settings.speed, settings.speedSpread),
        .born = lifetime.now(),
        .lifetime = std::max(FRAME_TIME, Millis(chance.around(settings.lifetime, settings.lifetimeSpread))),
        .scale = chance.around(1, settings.scaleSpread),
        .spin = chance.around(settings.spin, settings.spinSpread),
        .frame = chance.between(0, static_cast<int>(kind->frames.size()) - 1),
    });
}

void ParticleEmitter::draw(Canvas& canvas, const Paint& paint) const {
    if (kind->frames.empty()) return;
    for (const Particle& particle : particles) {
        drawParticle(particle, canvas, paint);
    }
}

void ParticleEmitter::drawParticle(const Particle& particle, Canvas& canvas, const Paint& paint) const {
    const ParticleSettings& settings = kind->settings;
    const Millis age = lifetime.now() - particle.born;
    const double seconds = age / 1s;
    // Worked out from the age, so the frame rate has no effect: a gravityY of 100 adds 200 units
    // in 2 seconds.
    const Point fall = Point{settings.gravityX, settings.gravityY} * (seconds * seconds / 2);
    const Point place = particle.origin + particle.velocity * seconds + fall;
    const double scale =
        particle.scale * std::lerp(settings.scaleStart, settings.scaleEnd, age / particle.lifetime);
    // With a lifetime of 1000, a fadeIn of 100 and a fadeOut of 300, ages 50 and 850 both show
    // half of alpha.
    const double opacity =
        settings.alpha * faded(age, settings.fadeIn) * faded(particle.lifetime - age, settings.fadeOut);

    std::size_t frame = particle.frame;
    if (kind->animationTime > 0ms) {
        // The remainder stays below 1 and so the index below the frame count: 250 ms into a 1000
        // ms cycle, 8 frames give index 2.
        const double cycle = std::fmod(age / kind->animationTime, 1);
        frame = static_cast<std::size_t>(cycle * static_cast<double>(kind->frames.size()));
    }
    const Picture& picture = kind->frames[frame];
    const Transform placing = Transform::place(place, scale, scale, particle.spin * seconds);
    canvas.drawPicture(picture, Rect::around({}, picture.area.size()),
                       paint.within(placing, WHITE.withAlpha(opacity)));
}

}  // namespace velmora
