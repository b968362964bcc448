// Arithmetic the whole game shares: sign, degrees, clamping, the saturating whole-number
// conversion used wherever a world or screen value becomes an int, and wrapping counters.
#pragma once

#include <cstdint>
#include <limits>

inline constexpr double kDegToRad = 0.017453292519943295;
inline constexpr double kRadToDeg = 57.29577951308232;

// -1, 0 or 1 with the sign of x, in x's own type.
template <typename T>
constexpr T Sgn(T x) {
    return static_cast<T>((x > T(0)) - (x < T(0)));
}

// x held to -a..a: Max(Min(x, a), -a). A negative a gives -a.
float Limits(float a, float x);

// Whole part of v toward zero, saturating: NaN gives 0, values beyond the int range give
// the nearest end.
constexpr int32_t Int(double v) {
    if (!(v == v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

// n + 1 for a counter, wrapping as an unsigned count rather than overflowing.
constexpr int32_t WrapIncrement(int32_t n) {
    return static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
}

// b - a of two readings of a wrapping counter or clock, as a signed 32-bit difference.
constexpr int32_t WrapDiff(int32_t b, int32_t a) {
    return static_cast<int32_t>(static_cast<uint32_t>(b) - static_cast<uint32_t>(a));
}
