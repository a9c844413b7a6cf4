#include "platform/easing.h"

namespace velmora::easing {

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return 1 - inQuad(1 - t);
}

double inOutQuad(double t) {
    return t < 0.5 ? 2 * inQuad(t) : 1 - 2 * inQuad(1 - t);
}

double outCubic(double t) {
    return 1 - inQuad(1 - t) * (1 - t);
}

double inBack(double t) {
    constexpr double OVERSHOOT = 1.70158;  // A tenth of the way.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double outBack(double t) {
    return 1 - inBack(1 - t);
}

double outBounce(double t) {
    // A fall, then three bounces, each half as long as the one before.
    const double time = t * 2.75;
    if (time < 1) return inQuad(time);
    if (time < 2) return inQuad(time - 1.5) + 0.75;
    if (time < 2.5) return inQuad(time - 2.25) + 0.9375;
    return inQuad(time - 2.625) + 0.984375;
}

}  // namespace velmora::easing
