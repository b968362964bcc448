// Ground contact after the terrain strip: the shore wedge, the player's height, the ground
// level that the next frame's vertical view follows, the crash, the wheel depths, the
// arresting cables, the catapult and the water, handed to the next flight-model step.
#pragma once

#include <cstdint>

extern uint8_t SPLASH;  // water-spray countdown, 63 on each frame with the body in the water

void GroundContact();
