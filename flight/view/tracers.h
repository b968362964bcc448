// Each aircraft's ring of four tracers: fired along its attitude, moved by a fixed step on
// every frame of the gun pass and drawn around the aircraft. Tracers are pictures only.
#pragma once

#include <cstdint>

// A tracer this far from its aircraft (|x| + |y|, px) no longer moves: it is far past any
// screen, and its position can never overflow.
constexpr int32_t kTracerFar = 1 << 20;

// When aircraft p's trigger is set: the next slot of its ring gets a tracer at the aircraft,
// a step per frame along its attitude and the attitude's whole degrees; the machine gun
// sounds, the player pays a point, another aircraft's trigger is released.
void FireTracer(int p);

// Slot k of aircraft p moves by its step, unless it is already far beyond the screen.
void AdvanceTracer(int p, int k);

// True when a tracer at the offset (px) from its aircraft lies inside the drawing window, the
// diamond |x| + |y| between GG_24 and GG_4200, both strictly.
bool TracerInWindow(int32_t x, int32_t y);

// Moves aircraft p's four tracers and draws those inside the window, about its screen
// position. Leaves that origin, the tracer scale, white and the last slot's rotation.
void TracerFlight(int p);
