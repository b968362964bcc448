// Per-aircraft state: index 0 is the player's plane, 1-3 the other aircraft, of which 1 to
// PLANS are in play. Lengths in ft (y downwards), speeds in ft/s, angles in degrees.
#pragma once

#include <cstdint>

constexpr int kAircraft = 4;

extern uint8_t PLANS;  // index of the last aircraft in play (0: the player flies alone)

// Motion state.
extern float XX[kAircraft];      // x position
extern float XXd[kAircraft];     // x velocity over the ground
extern float YY[kAircraft];      // y position, positive downwards
extern float YYd[kAircraft];     // y velocity over the ground, positive downwards
extern float RR[kAircraft];      // attitude, -270..270 after a flight-model step
extern float RRd[kAircraft];     // pitch rate, deg/s
extern float XAd[kAircraft];     // airspeed
extern float YHT[kAircraft];     // height above the surface under the aircraft
extern float Sin_RR[kAircraft];  // sine of the attitude at the start of the last step
extern float Cos_RR[kAircraft];  // cosine of the attitude at the start of the last step
extern float RA[kAircraft];      // flight-path angle through the air, -180..180
extern float DXX[kAircraft];     // x of aircraft i minus x of the player (entry 0 stays 0)
extern float DYY[kAircraft];     // y of aircraft i minus y of the player
extern float DRR[kAircraft];     // 180 minus the direction from the player to aircraft i
extern float DDD[kAircraft];     // distance from the player to aircraft i

// Controls, engine and screen positions.
extern float REC[kAircraft];     // elevator command
extern float RE[kAircraft];      // elevator deflection
extern float RF[kAircraft];      // flap angle (entry 0 only)
extern float THROT[kAircraft];   // throttle, percent
extern float THRold[kAircraft];  // throttle at the previous engine-sound update (entry 0)
extern float RP[kAircraft];      // propeller phase, strip frames
extern float RPd[kAircraft];     // propeller speed, strip frames per second
extern int32_t YHTS[kAircraft];  // a computer pilot's target height, ft
extern float XO[kAircraft + 1];  // screen x at which each aircraft is drawn, px
extern float YO[kAircraft + 1];  // screen y at which each aircraft is drawn, px

// Flight-model parameters.
extern float RHOH[kAircraft];  // half the air density, slug/ft^3
extern float DP[kAircraft];    // thrust per percent of throttle, lb
extern float CD[kAircraft];    // force coefficient in stalled flow
extern float DG[kAircraft];    // drag area, ft^2
extern float CR[kAircraft];    // pitch-rate damping
extern float AW[kAircraft];    // wing area, ft^2
extern float AF[kAircraft];    // flap area, ft^2
extern float AE[kAircraft];    // elevator area, ft^2
extern float AT[kAircraft];    // tail area including the elevator, ft^2
extern float LM[kAircraft];    // lever arm of the main-wheel force, ft
extern float LR[kAircraft];    // tail lever arm, ft
extern float MPG[kAircraft];   // weight, lb
extern float JPG[kAircraft];   // pitch inertia, lb ft^2
extern float MPI[kAircraft];   // acceleration per pound of force
extern float JPI[kAircraft];   // pitch acceleration per pound-foot

// Per-aircraft flags and counters.
extern uint8_t HITS[kAircraft];   // bullet hits taken
extern uint8_t STALL[kAircraft];  // 1 while stalled
extern uint8_t FIRE[kAircraft];   // guns firing in this frame
extern uint8_t DOWN[kAircraft];   // shot down or collided
extern int32_t UPDN[kAircraft];   // +1 upright, -1 inverted (0 until the first flight)
