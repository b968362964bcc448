// Shared arithmetic that is not inline.
#include "game/arith.h"

#include <algorithm>

float Limits(float a, float x) {
    const double m = std::min(static_cast<double>(a), static_cast<double>(x));
    return static_cast<float>(std::max(static_cast<double>(-a), m));
}
