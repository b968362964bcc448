// The hits each aircraft can still take, written beside it while a combat flight is paused.
#pragma once

// While other aircraft fly and the flight is paused with neither the mission menu nor the
// controls help up: 25 minus aircraft i's hits, upright, below right of it, blue for the
// player and red for the others, at the overlay's size. Leaves rotation 0, that colour and
// the scale (GG, GG); otherwise changes nothing.
void HitCounter(int i);
