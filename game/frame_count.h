// The frame counter shared by the flight and the front end.
#pragma once

#include <cstdint>

extern int32_t Count;  // frames of the flight and ticks of the title screen
