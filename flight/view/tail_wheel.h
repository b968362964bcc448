// The player's tail wheel: swings with the gear setting, drawn with its leg and written into
// collision layer 4. Runs inside the landing-gear step's gate, after the main wheel.
#pragma once

// True while the gear is selected and not lost: the setting both legs swing towards.
bool GearAvailable();
// A wheel's depth (ft, YA or YB) as drawn: the world's 4 GG pixels a foot, so that the wheel
// presses into the ground by one length at every zoom step.
float WheelDepthPixels(float depth);

extern float XR, YR;  // screen position of the tail wheel's centre, px; kept while not shown

// Swings, places and draws the tail wheel and writes it into layer 4; draws the wheel with
// the main wheel's rotation, scale and colour still in force.
void TailWheel();
