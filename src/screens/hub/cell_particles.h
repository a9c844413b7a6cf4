#pragma once

#include <map>

#include "game/cell_pos.h"
#include "ui/aparticle.h"

namespace velmora {

class MapObject;

/// The emitters that the cells' scripts ask for: at most one a cell. They move with it and go with the map.
class CellParticles {
public:
    CellParticles(ParticleManager& aparticle, MapObject& map) : aparticle(aparticle), map(map) {}

    /// A cell that has an emitter keeps it.
    void addParticle(const std::string& type, CellPos cell, Point offset);
    void removeParticle(CellPos cell);
    void clear();

private:
    ParticleManager& aparticle;
    MapObject& map;
    std::map<CellPos, std::string> emitterNames;
};

}  // namespace velmora
