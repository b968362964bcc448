// The images start-up creates or loads, kept for the whole run.
#pragma once

struct Image;

// The thirteen blank images, in creation order.
extern Image* NavPlane;  // the plane from the side, 512 x 124
extern Image* NavPlTop;  // the plane from above, 512 x 456
extern Image* Hooks;
extern Image* Skid;
extern Image* UnderG;
extern Image* Wedge;
extern Image* Waves;
extern Image* Needle;
extern Image* Surface;
extern Image* BarrierT;
extern Image* BarrierB;
extern Image* Smoke;
extern Image* Spike;
