// The gun pass of the world view: on one frame in seven the aimed fire between the player and
// each other aircraft, then, on every frame, every aircraft's tracers.
#pragma once

#include <cstdint>

// What the gun pass decides for one aircraft in a frame.
enum class Engagement : uint8_t {
    Idle,        // not a firing frame, or the aircraft is down: only its tracers move
    PlayerAims,  // it lies in the player's line of fire (and is hit while the player fires)
    EnemyAims,   // the player's plane lies in its line of fire: it fires and hits
    NoAim,       // neither: only its own trigger fires a tracer
};

// attitude minus direction (degrees) reduced to -180..180, so a shooter on either side of the
// +-180 seam has the same cone.
double AimError(float attitude, float direction);

// True when a shooter with the attitude hits a target at the distance (ft) in the direction:
// nearer than 800 ft and passing within about 7.5 ft (429 degree-feet).
bool InLineOfFire(float attitude, float direction, float distance);

// The decision for aircraft p (0-3) in this frame, read from the state as it stands now.
Engagement Engage(int p);

// The player's guns hit aircraft p (1-3): +5, a hit counted, now and then a kick, shot down
// past 24 hits, and a jolt of its attitude.
void PlayerHitsAircraft(int p);

// Aircraft p (1-3) fires on the player and hits: its trigger set, then the hit on the player.
void AircraftHitsPlayer(int p);

// The gun pass, in mission groups 2 and 3 while the flight runs and has not crashed: each
// aircraft in play, the player's first, decides, fires, then moves and draws its tracers.
void GunPass();
