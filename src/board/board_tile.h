#pragma once

#include "board/grid.h"
#include "ui/asprite.h"

namespace velmora {

/// How long a tile takes to slide to its cell, and to fade once it has been cleared.
inline constexpr Millis REALIGN_DURATION = 300ms;
inline constexpr Millis ELIMINATE_DURATION = 500ms;

/// The sprite of one cell. It never leaves that cell: a tile that moves is shown by the sprite of the cell
/// where it arrives, sliding in from where it was. Times are the board's.
class BoardTile : public ASprite {
public:
    BoardTile(Display& display, Core& core, const SpriteDataPtr& data, Point rest, double itemScale);

    /// The middle of its cell, in the board's coordinates.
    const Point rest;

    /// Plays the tile's category from the start, under its lock.
    void change(const Tile& tile);
    void showLock(int lockCount);

    /// Goes to `start` at full size, and from there to its rest once the board realigns.
    void slideFrom(Point start, double startAlpha = 1, Millis delay = {});
    /// True once it is at rest.
    bool stepSlide(Millis now);

    /// It stays whole until `begin`.
    void fadeFrom(Millis begin) { fadeBegin = begin; }
    /// True once it has gone.
    bool stepFade(Millis now);

private:
    /// The way to the rest position.
    struct Slide {
        Point start;
        double startAlpha = 1;
        Millis delay{};
        std::optional<Millis> begin;  ///< None until its first step.
    };

    ASprite& lockSprite;
    double itemScale;
    std::optional<Slide> slide;
    Millis fadeBegin{};
};

}  // namespace velmora
