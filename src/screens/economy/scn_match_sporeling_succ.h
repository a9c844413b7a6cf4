#pragma once

#include "screens/economy/result_scene.h"

namespace velmora {

/// Celebrates a finished collection board: the new sporeling's stats, and its mushrooms circling in a fog.
class SporelingSuccessScene final : public ResultScene {
public:
    using ResultScene::ResultScene;

    /// One of the circling mushrooms: it swings between two turning points, passing before the fog one way
    /// and behind it the other, and grows as it crosses the middle in front.
    struct Orbit {
        Point step;            ///< The move of a frame in front; behind it moves back the same way.
        bool inFront = false;  ///< Each starts behind.

        /// Makes one frame's move of an icon at `place`, and tells where it is then.
        Point move(Point place);
        /// The scale of an icon in front at this x.
        static double scaleAt(double x);
    };

private:
    struct Mushroom {
        Handle<ItemSprite> icon;
        Orbit orbit;
    };

    void create() override;
    void destroy() override;
    void circle(Mushroom& mushroom);

    std::vector<Mushroom> mushrooms;
    std::string emitterName;
};

}  // namespace velmora
