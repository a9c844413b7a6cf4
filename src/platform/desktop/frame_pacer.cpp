#include "platform/desktop/frame_pacer.h"

namespace velmora {

namespace {
/// A frame may run this early, so that a 60 Hz screen's jitter never makes one pass run none and the next
/// two.
constexpr Millis SLACK = 2ms;
}  // namespace

int FramePacer::takeDueFrames(Millis now) {
    int frames = 0;
    for (; next <= now + SLACK; next += FRAME_TIME) {
        if (frames == MOST_FRAMES_AT_ONCE) {
            next = now + FRAME_TIME;
            break;
        }
        ++frames;
    }
    return frames;
}

}  // namespace velmora
