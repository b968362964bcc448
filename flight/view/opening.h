// The opening of the world view: the frame's working storage, the world-view band's
// viewport, camera and alpha, and the other aircraft placed on the screen.
#pragma once

// Working storage of one world-view frame, zeroed by its opening.
constexpr int kFrameBalloons = 8;
extern float DXB[kFrameBalloons];  // balloon x offset from the player, ft
extern float DYB[kFrameBalloons];  // balloon y offset from the player, ft
extern float DDB[kFrameBalloons];  // balloon distance from the player, ft
extern float DRB[kFrameBalloons];  // balloon bearing, degrees
extern float XBS;                  // battleship screen x, px
extern float RBS;                  // battleship rocking angle, degrees
extern float RFd;                  // flap motion rate, deg/s
extern float RGd;                  // gear-leg motion rate, deg/s

// First work of the world view on every frame: the frame's working storage, the viewport of
// the world-view band, camera and alpha, and the other aircraft's screen positions, near
// latch and, every sixteenth frame, relative wrap.
void WorldViewOpening();
// The aircraft pass of the opening alone.
void PlaceOtherAircraft();
