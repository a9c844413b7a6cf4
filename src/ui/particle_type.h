#pragma once

#include <map>

#include "core/json.h"
#include "platform/display/particles.h"

namespace velmora {

class Textures;

/// How a particle runs through its frames: "frames:1,2,3|time:600".
struct ParticleAnimation {
    std::vector<int> frames;
    std::map<std::string, double, std::less<>> numbers;
};

/// One entry of "dat/particle.jsn".
struct ParticleType {
    velmora::ImageSheet ImageSheet;  ///< Without a "sheetRec", the whole image is its one frame.
    std::vector<int> frames;
    std::vector<Size> SheetInfo;
    ParticleAnimation AnimationInfo;
    ParticleSettings settings;

    static ParticleType parse(Textures& textures, const Json& record);
    ParticleKind toKind() const;
};

}  // namespace velmora
