// The player's main landing gear: the leg swings between up and down, the main wheel is
// drawn on its hub and written into collision layer 2, a lost wheel drifts away, and the
// gear motor runs while the leg moves. The tail wheel shares its gate.
#pragma once

// Screen position of the main wheel's hub, px. Worked out while the gear is shown; a flight
// start puts it at the plane, and it keeps its last value while the gear is stowed (the
// terrain strip tests the cells near XM against layer 2).
extern float XM, YM;

// True while the gear is selected, whole and swung fully down.
bool GearFullyDown();
// True while the gear is shown: selected down, not yet stowed, or lost.
bool GearShown();
// The wheel's turn from the distance rolled, degrees in -360..360, for the main and tail
// wheels' pictures.
double WheelSpin();

// The landing-gear step: while the gear is shown, swings the leg, draws leg and main wheel,
// writes the wheel into layer 2 and runs the tail wheel; then, every frame, resumes the gear
// motor while the leg moves and pauses it otherwise. Leaves the scale (GG, GG) while shown.
void MainLandingGear();
