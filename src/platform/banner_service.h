#pragma once

#include "platform/geometry.h"

namespace velmora {

/// The banner advert that a phone draws above the game.
class BannerService {
public:
    virtual ~BannerService() = default;

    /// `corner` is the banner's top left, in content units.
    virtual void show(Point corner) = 0;
    virtual void hide() = 0;
};

}  // namespace velmora
