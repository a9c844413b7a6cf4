#pragma once

#include <vector>

namespace velmora {

class Random;
class ResourceManager;

/// Says what share of players a position in a ranking has beaten, with a little chance in it.
class BeatManager {
public:
    BeatManager(ResourceManager& mgr_res, Random& random) : mgr_res(mgr_res), random(random) {}

    /// Reads "dat/percent.jsn".
    void init();
    /// A percentage in steps of 0.01 for position `n`, where `m` is the largest.
    double getBeat(int n, int m);

    std::vector<double> percent;

private:
    double share(int i, int m);

    ResourceManager& mgr_res;
    Random& random;
};

}  // namespace velmora
