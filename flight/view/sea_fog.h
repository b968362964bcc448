// The sea fog, the world view's last pictures.
#pragma once

// The sea-fog banks of missions 6, 7 and 21-26: while the screen's left edge is within
// 10,000 ft of x 85,806, drifts banks 0-11 with the air (unless paused) and draws them low
// over the sea.
void SeaFog();
