// The flight-model step of every aircraft in play and its stages.
#pragma once

#include <cstdint>

#include "flight/state_aircraft.h"

// Ground contact of the player's plane, worked out by the world view for the next step.
extern float YAd;  // driving rate of the main-contact depth YA, ft/s: -20 touching, +20 free
extern float YBd;  // driving rate of the tail-wheel depth YB, ft/s
// Share of the frame the main contact was driven at YAd: 1, less where a scraping underside
// was lifted out of the ground within a long frame and the contact was free for the rest.
extern float YAshare;
extern int32_t JL;  // terrain cell under the player's plane

// Wheel and ground forces of the player's plane, kept from step to step.
extern float FR;  // smoothed tail-wheel force, lbf, positive upwards
extern float FB;  // friction at the main contact, lbf, with the sign of XXd[0]
extern float RM;  // accumulated roll of the main wheel, ft

// Near latch of the world view: another aircraft or a balloon has come close.
extern uint8_t NEAR;

// Values of one flight-model step, one per aircraft; all 0 at the start of every step.
extern float SIGMA[kAircraft];   // air-density ratio, 1 at and below sea level
extern float QDYN[kAircraft];    // dynamic pressure, lbf/ft^2
extern float AOA[kAircraft];     // wing angle of attack, degrees
extern float AOAT[kAircraft];    // tail angle of attack, degrees
extern float LIFTW[kAircraft];   // wing lift across the body axis, lbf (negative lifts)
extern float LIFTT[kAircraft];   // tail lift, lbf
extern float DRAG[kAircraft];    // drag along the body axis, lbf
extern float THRUST[kAircraft];  // thrust along the body axis, lbf
extern float XXdd[kAircraft];    // x acceleration, ft/s^2
extern float YYdd[kAircraft];    // y acceleration, ft/s^2, positive downwards
extern float RRdd[kAircraft];    // pitch acceleration, deg/s^2
extern float RPdd[kAircraft];    // propeller acceleration, frames/s^2
extern float RAlast[kAircraft];  // flight-path angle before the step
extern float dRA[kAircraft];     // RAlast - RA
extern float AOAF;               // flap angle of attack of the player's plane, degrees

// One flight-model step: ground forces and wind, then every aircraft in play, then the
// world wrap. The frame loop skips it while the game is paused.
void Dynamics();

// Stages of the step, in the order Dynamics runs them.
void WheelForces();         // FM, FR, FB, the main wheel's spin and the turbo budget
void Wind();                // WINDS once a second, then XWd and YWd
void ComputerPilot(int i);  // throttle, elevator command and height of aircraft i >= 1
void AeroForces(int i);     // elevator, angles of attack, stall, lift, drag and thrust
void AircraftStep(int i);   // one aircraft's forces and integration
void WorldWrap();           // the player back into 0..168,960 ft, and OCEAN

// True while the player's plane has nearly stopped: Int(0.3 XXd[0]) = 0, below about 3.3 ft/s
// either way.
bool NearlyStopped();

// Moves aircraft p one world length towards the player when it has strayed more than half a
// world away.
void WrapFar(int p);
