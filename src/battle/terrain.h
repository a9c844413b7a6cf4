#pragma once

#include <array>

#include "core/cst.h"
#include "platform/display/shapes.h"

namespace velmora {

class Physics;

/// One unseen block of the ground.
class TerrainPiece : public RectShape {
public:
    static constexpr Size SIZE{600, 200};

    TerrainPiece(Display& display, int number, Point centre);

    const int number;
    TerrainPiece* front = nullptr;  ///< The piece to its right.
    TerrainPiece* back = nullptr;
    std::optional<double> tx;  ///< Where it goes in the next frame step.
};

/// Endless ground, made of three pieces that take turns in front.
class TerrainLayers {
public:
    /// How far below the background's floor line feet stand.
    static constexpr double SURFACE_DEPTH = cst::CAMERA_OFFSET_Y * 3 / 4;

    TerrainLayers(Group& world, Physics& physics, double floorLine);

    /// From 1 to 3.
    TerrainPiece& piece(int number) const { return *pieces.at(number - 1); }
    /// The height that everything stands on.
    double top() const { return piece(1).y - TerrainPiece::SIZE.height / 2; }

    /// Once `x` is on the foremost piece, sends the hindmost in front of it.
    void extendAhead(double x);
    /// Moves the pieces that have been sent somewhere.
    void enterFrame();

private:
    std::array<TerrainPiece*, 3> pieces{};
};

}  // namespace velmora
