/*
 * Keeps particle kinds by type and live emitters by a drawn name. Screens hold the name and not a
 * pointer, so an emitter that has gone with its layer is simply not found. A burst gives its name
 * back by itself when it ends or is removed. A looping emitter holds its name until deleteEmitter
 * is called, or until the table is full and the names of vanished emitters are swept out.
 */
#include "ui/aparticle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/display/display.h"
#include "ui/particle_type.h"

namespace velmora {

namespace {
constexpr double BURST_RATE = 3;
constexpr Millis LOOP_DURATION = 9999ms;
}  // namespace

ParticleManager::ParticleManager(Display& display) : display(display), lifetime(display.scheduler) {}

// A second call replaces the types that it names and keeps the others.
void ParticleManager::init(const Json& types) {
    if (!types.is_object()) return;
    for (const auto& [name, record] : types.items()) {
        kinds[name] =
            std::make_shared<const ParticleKind>(ParticleType::parse(display.textures, record).toKind());
    }
}

std::string ParticleManager::newOneShotEmitter(std::string_view type, double x, double y,
                                               std::function<void(const EmitterEvent&)> onFinished) {
    std::string name = create(type, {x, y}, {.rate = BURST_RATE});
    // A refused burst has an empty name and finds no emitter here, so its `onFinished` is not
    // called.
    if (ParticleEmitter* emitter = getEmitter(name)) {
        emitter->onEnded = lifetime.guard([this, name, onFinished = std::move(onFinished)] {
            // Deleted before the callback runs, so the name is free again by then and a new
            // emitter started there may draw it.
            deleteEmitter(name);
            if (onFinished) onFinished({.name = name});
        });
        emitters.at(name).release =
            emitter->lifetime.watch().onRelease([this, name] { emitters.erase(name); });
    }
    return name;
}

std::string ParticleManager::newEmitter(std::string_view type, double x, double y, double rate) {
    return create(type, {x, y}, {.rate = rate, .duration = LOOP_DURATION, .loop = true});
}

ParticleEmitter* ParticleManager::getEmitter(std::string_view name) const {
    const auto found = emitters.find(name);
    return found == emitters.end() ? nullptr : found->second.emitter.get();
}

void ParticleManager::deleteEmitter(std::string_view name) {
    const auto found = emitters.find(name);
    if (found == emitters.end()) return;
    // Out of the list first: removing the emitter lets go of a burst's name, which would erase it twice.
    const Handle<ParticleEmitter> emitter = found->second.emitter;
    // Erasing destroys the entry, which is why its handle was copied first.
    emitters.erase(found);
    emitter.remove();
}

std::string ParticleManager::create(std::string_view type, Point position, Emission emission) {
    const auto name = drawFreeName();
    if (!name) return "";
    auto& emitter = display.stage().add<ParticleEmitter>(kindOf(type), emission);
    emitter.moveTo(position);
    emitters.emplace(*name, Named{.emitter = emitter});
    return *name;
}

std::optional<std::string> ParticleManager::drawFreeName() {
    // The name of an emitter that went with its layer is kept as long as possible, because its screen may
    // yet delete it by that name.
    if (emitters.size() == MOST_EMITTERS)
        std::erase_if(emitters, [](const auto& entry) { return !entry.second.emitter; });
    // Draws again until a name is free. If the sweep freed nothing, the loop is not entered and
    // the caller gets no name.
    while (emitters.size() < MOST_EMITTERS) {
        std::string name = fmt::format("e{}", display.effectsRandom.between(1, MOST_EMITTERS));
        if (!emitters.contains(name)) return name;
    }
    return std::nullopt;
}

std::shared_ptr<const ParticleKind> ParticleManager::kindOf(std::string_view type) const {
    if (const auto found = kinds.find(type); found != kinds.end()) return found->second;
    display.missing.report("particle type", type);
    return std::make_shared<const ParticleKind>(ParticleKind{{.density = 0}});
}

}  // namespace velmora
