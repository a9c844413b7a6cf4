#pragma once

namespace velmora {

/// Maps the share of time that has passed to the share of the way that is done; 0 gives 0 and 1 gives 1.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double outCubic(double t);
double inBack(double t);
double outBack(double t);
double outBounce(double t);

}  // namespace easing
}  // namespace velmora
