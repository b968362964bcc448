// Designs as the designer makes them, for flights of other planes than the default.
#pragma once

#include <cstdint>

#include "app/startup.h"
#include "frontend/title.h"
#include "game/settings.h"

// Body, wing, tail and engine sizes (65-140) and one or two wings.
struct Design {
    const char* name;
    uint8_t body, wing, tail, engine, wings;
};

constexpr Design kDefaultDesign{"Default", 100, 100, 100, 100, 1};
// The least body, with Random's least size and with the slider's, and the largest design.
constexpr Design kShortBiplane{"Body65Biplane", 65, 135, 135, 135, 2};
constexpr Design kSmallest{"Body70AllSmall", 70, 70, 70, 70, 1};
constexpr Design kLargest{"AllLargestBiplane", 140, 140, 140, 140, 2};

// Flies the design from the next flight on: its sizes, and the plane's pictures as the title
// screen makes them.
inline void UseDesign(const Design& d) {
    StartUpForFlight();
    PB0 = d.body;
    PW0 = d.wing;
    PT0 = d.tail;
    PE0 = d.engine;
    WINGS = d.wings;
    TempPlane();
}
