// The sprites drawn and grabbed each time the game display opens.
#pragma once

// Draws the needle, hook tip, surface swatches, ground and water fills, wedge, crash
// barrier, gun line, underside line and smoke puff on the new display and grabs each into
// its image; then draws the carrier, volcano and chart pictures once so they are ready.
// Expects alpha blending at alpha 0.95, white, a black clear colour and black as the mask.
void PreRenderSprites();
