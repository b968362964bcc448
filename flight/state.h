// The flight's shared game state, created once at start-up.
#pragma once

#include "flight/state_aircraft.h"
#include "flight/state_effects.h"
#include "flight/state_flags.h"
#include "flight/state_terrain.h"
#include "flight/state_view.h"

// Start-up: creates the motion, control, flight-model, cloud, particle, cable, terrain,
// balloon and first bullet arrays, every element 0, in start-up's order.
void CreateGameArrays();

// Start-up, later: the remaining bullet arrays, ring indexes, per-aircraft flags, surface
// types and colours, battleships, design colours, balloon states and UPDN, every element 0.
void CreateMoreGameArrays();
