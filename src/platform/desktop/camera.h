#pragma once

#include <memory>

#include "platform/display/display.h"

namespace velmora {

/// Takes pictures of a display without a window, at `PIXELS_PER_UNIT`.
class Camera {
public:
    explicit Camera(const Display& display);
    ~Camera();

    Bitmap shoot();

private:
    struct Darkroom;

    const Display& display;
    std::unique_ptr<Darkroom> darkroom;
};

}  // namespace velmora
