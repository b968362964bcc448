// Hits taken by the player and by the other aircraft, and the hold under which nothing hits.
#pragma once

// True while the game is paused or the mission menu is up: nothing hits, fires or scores.
bool FlightHeld();

// One more hit on aircraft p; the count stops at 255.
void CountHit(int p);

// A hit on the player: pop, -5, a hit counted when counted is set, shot down past 24 hits,
// and a jolt of the attitude by up to jolt degrees either way.
void PlayerTakesHit(bool counted, int jolt);
