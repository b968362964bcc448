// Drawing the designed plane from its part images, and the two plane pictures grabbed from it.
#pragma once

// Draws the design into the current canvas (at least 512 x 572): the top view around
// (256, 222) and the side view around (256, 508); settles COLB, COLW and Xtail; grabs the
// side view (without the tail plane) into NavPlane and the top view into NavPlTop; then adds
// the tail plane to the canvas.
void NavPlaneDraw();
