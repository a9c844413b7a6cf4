/*
 * Remembers the name of each cell's emitter, so that the map can have it removed by naming the
 * cell alone.
 */
#include "screens/hub/cell_particles.h"

#include "map/obj_map.h"

namespace velmora {

namespace {

constexpr double EMISSION_RATE = 4;

}  // namespace

void CellParticles::addParticle(const std::string& type, CellPos cell, Point offset) {
    if (emitterNames.contains(cell)) return;
    const std::string& name = emitterNames[cell] =
        aparticle.newEmitter(type, offset.x, offset.y, EMISSION_RATE);
    if (ParticleEmitter* emitter = aparticle.getEmitter(name))
        map.renderer.attachmentsOf(cell).insert(*emitter);
}

void CellParticles::removeParticle(CellPos cell) {
    // The entry leaves the map first. A cell without one yields an empty node, so removing twice
    // does no harm.
    if (const auto entry = emitterNames.extract(cell)) aparticle.deleteEmitter(entry.mapped());
}

void CellParticles::clear() {
    while (!emitterNames.empty())
        removeParticle(emitterNames.begin()->first);
}

}  // namespace velmora
