// Ground contact after the terrain strip: the shore wedge, the player's height and the
// ground level that the next frame's vertical view follows.
#pragma once

void GroundContact();
