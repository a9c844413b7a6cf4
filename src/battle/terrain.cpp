/*
 * Keeps ground under a fighter who walks right without end, by reusing three static blocks linked
 * from left to right. extendAhead changes the links at once but only notes the new place in tx;
 * enterFrame then moves the block.
 */
#include "battle/terrain.h"

#include <utility>

#include "platform/display/group.h"
#include "platform/physics.h"

namespace velmora {

namespace {

constexpr Material GROUND{.friction = 1, .bounce = 0, .density = 10};
constexpr double WIDTH = TerrainPiece::SIZE.width;
constexpr std::array FIRST_PLACES{0.0, -WIDTH, WIDTH};

void link(TerrainPiece& left, TerrainPiece& right) {
    left.front = &right;
    right.back = &left;
}

}  // namespace

TerrainPiece::TerrainPiece(Display& display, int number, Point centre)
    : RectShape(display, Rect::around(centre, SIZE)), number(number) {
    id = "terrain";
    alpha = 0;
}

TerrainLayers::TerrainLayers(Group& world, Physics& physics, double floorLine) {
    // Pieces are placed by their centres, so half the height is added to bring the top edge to the
    // surface.
    const double y = floorLine + SURFACE_DEPTH + TerrainPiece::SIZE.height / 2;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        pieces.at(i) = &world.add<TerrainPiece>(i + 1, Point{FIRST_PLACES.at(i), y});
        physics.addStaticBody(*pieces.at(i), TerrainPiece::SIZE, GROUND);
    }
    // By their places the order is 2, 1, 3, centred on -600, 0 and 600.
    link(piece(2), piece(1));
    link(piece(1), piece(3));
}

void TerrainLayers::extendAhead(double x) {
    TerrainPiece& foremost = **std::ranges::find(pieces, nullptr, &TerrainPiece::front);
    // A place still to be taken counts already, or a repeated call before the frame step would
    // send another piece. At the start the limit is x = 300.
    if (x < foremost.tx.value_or(foremost.x) - WIDTH / 2) return;
    TerrainPiece& hindmost = **std::ranges::find(pieces, nullptr, &TerrainPiece::back);
    // The second piece becomes the hindmost, so the chain keeps exactly one open end on each side.
    std::exchange(hindmost.front, nullptr)->back = nullptr;
    link(foremost, hindmost);
    hindmost.tx = foremost.x + WIDTH;
}

void TerrainLayers::enterFrame() {
    for (TerrainPiece* moving : pieces) {
        if (moving->tx) moving->x = *std::exchange(moving->tx, std::nullopt);
    }
}

}  // namespace velmora
