// The falling of a lost flap or main wheel: screen offsets from where the part would hang.
#pragma once

#include <cstdint>

#include "flight/missions.h"
#include "flight/state.h"
#include "game/arith.h"

// One frame of a lost part's fall: back against the plane's motion, up at first, then ever
// faster down as the damage timer runs.
inline void DriftLostPart(int32_t& x, int32_t& y) {
    x = Int(x - static_cast<double>(Sgn(XXd[0])));
    y = Int(y - (2 - 0.125 * ContD));
}
