// The particle effects of the world view: scrape sparks and water spray from the player's
// plane, oil smoke from a lost engine, smoke trails of aircraft that are crashed or down,
// and the explosion column.
#pragma once

#include <cstdint>

// Sparks while the underside scrapes (SCRAPE counts down); tears off flaps set with the
// gear up.
void DrawScrape();
// Spray while the body is in the water (SPLASH counts down).
void DrawSplash();
// Oil smoke from the nose of the player's plane while its engine is lost (emitter 0).
void EngineOil();
// The smoke trail of aircraft p (emitter p).
void DrawSmoke(int p);
// The column of smoke rising from the sea line at screen x (emitter 4).
void Explosion(int32_t x);

// The effects step near the end of the world view: sparks, spray, the crashed plane's smoke,
// the explosion column and the trails of the aircraft that are down.
void WorldViewEffects();
