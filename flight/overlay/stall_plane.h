// The yellow STALL banner.
#pragma once

// Runs at the end of every frame while the player's plane is stalled.
void StallPlane();
