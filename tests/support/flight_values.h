// The flight's values checked between frames: every float and double global of flight/ and
// game/ (the build lists them from the headers, see float_globals.cmake) must be finite, and
// the ring indexes, counters and small enumerations that index arrays must lie in range.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/state.h"
#include "flight/view/balloons.h"
#include "game/settings.h"

struct FloatGlobal {
    const char* name;
    const void* data;
    size_t count;   // elements, all dimensions together
    bool isDouble;  // else float
};

template <class T>
FloatGlobal FloatEntry(const char* name, const T& value) {
    using Element = std::remove_all_extents_t<T>;
    static_assert(std::is_same_v<Element, float> || std::is_same_v<Element, double>);
    return {name, &value, sizeof value / sizeof(Element), std::is_same_v<Element, double>};
}

// Every float and double global of the headers of flight/ and game/.
const std::vector<FloatGlobal>& FloatGlobals();

// An integer value that indexes an array or picks a branch, and its allowed range.
struct BoundedValue {
    const char* name;
    long long (*get)();
    long long low, high;
};

#define ZK_BOUNDED(expr, low, high)                                   \
    BoundedValue {                                                    \
#expr, [] { return static_cast<long long>(expr); }, low, high \
    }

inline const std::vector<BoundedValue>& BoundedValues() {
    static const std::vector<BoundedValue> all = {
        // Rings.
        ZK_BOUNDED(NSP, 0, kSparks - 1),
        ZK_BOUNDED(NSM[0], 0, kSmokeSlots - 1),
        ZK_BOUNDED(NSM[1], 0, kSmokeSlots - 1),
        ZK_BOUNDED(NSM[2], 0, kSmokeSlots - 1),
        ZK_BOUNDED(NSM[3], 0, kSmokeSlots - 1),
        ZK_BOUNDED(NSM[4], 0, kSmokeSlots - 1),
        ZK_BOUNDED(Nbul[0], 0, kBulletSlots - 1),
        ZK_BOUNDED(Nbul[1], 0, kBulletSlots - 1),
        ZK_BOUNDED(Nbul[2], 0, kBulletSlots - 1),
        ZK_BOUNDED(Nbul[3], 0, kBulletSlots - 1),
        ZK_BOUNDED(NBL, 0, kBalloons - 1),
        // Indexes into the aircraft, cable and terrain arrays.
        ZK_BOUNDED(PLANS, 0, kAircraft - 1),
        ZK_BOUNDED(CABLE, 0, 4),
        ZK_BOUNDED(JL, 0, kWorldCells - 1),
        // Phases, choices and enumerations the stages branch on.
        ZK_BOUNDED(Cont6, 0, 6),
        ZK_BOUNDED(Cont15, 0, 15),
        ZK_BOUNDED(START, 1, 26),
        ZK_BOUNDED(OPTS, 1, 3),
        ZK_BOUNDED(GGI, 2, 9),
        ZK_BOUNDED(OPkey, 1, 3),
        ZK_BOUNDED(STkey, 1, 26),
        ZK_BOUNDED(FLAPS, 0, 30),
        ZK_BOUNDED(CRASH, 0, 2),
        ZK_BOUNDED(BOMBS, 0, 2),
        ZK_BOUNDED(BATTL[1], 0, 1),
        ZK_BOUNDED(BATTL[2], 0, 1),
        ZK_BOUNDED(UPDN[0] * UPDN[0], 1, 1),
    };
    return all;
}

#undef ZK_BOUNDED

// What is wrong with the flight's values now: one line per bad value (at most maxLines), or
// an empty string.
inline std::string FlightValueFaults(int maxLines = 8) {
    std::string out;
    int lines = 0;
    auto add = [&](const std::string& line) {
        if (lines++ < maxLines) out += line + "\n";
    };
    for (const FloatGlobal& g : FloatGlobals()) {
        for (size_t i = 0; i < g.count; ++i) {
            const double v = g.isDouble ? static_cast<const double*>(g.data)[i]
                                        : static_cast<const float*>(g.data)[i];
            if (std::isfinite(v)) continue;
            std::string name = g.name;
            if (g.count > 1) name += std::string("[") + std::to_string(i) + "]";
            add(name + " = " + std::to_string(v));
        }
    }
    for (const BoundedValue& b : BoundedValues()) {
        const long long v = b.get();
        if (v < b.low || v > b.high)
            add(std::string(b.name) + " = " + std::to_string(v) + ", outside " +
                std::to_string(b.low) + ".." + std::to_string(b.high));
    }
    if (lines > maxLines) out += std::string("(") + std::to_string(lines - maxLines) + " more)\n";
    return out;
}
