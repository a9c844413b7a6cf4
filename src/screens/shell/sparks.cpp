/*
 * Starts a looping emitter and moves it from the stage into the layer, under a name by which the
 * caller must later delete it.
 */
#include "screens/shell/sparks.h"

#include "platform/display/group.h"
#include "ui/aparticle.h"

namespace velmora {

std::string addSparks(ParticleManager& aparticle, Group& layer) {
    constexpr double RATE = 2;
    std::string name = aparticle.newEmitter("flame_spark", 0, 0, RATE);
    if (ParticleEmitter* sparks = aparticle.getEmitter(name)) layer.insert(*sparks);
    return name;
}

}  // namespace velmora
