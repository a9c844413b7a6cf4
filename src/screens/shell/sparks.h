#pragma once

#include <string>

namespace velmora {

class Group;
class ParticleManager;

/// The sparks that rise from the foot of the title and of the film. Gives the emitter's name.
std::string addSparks(ParticleManager& aparticle, Group& layer);

}  // namespace velmora
