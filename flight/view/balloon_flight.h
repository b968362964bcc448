// The first half of a flying balloon's turn: drift with the wind inside its height band, the
// dive onto a base below it and the burst there, its place relative to the player's plane and
// its wrap around the world.
#pragma once

// Height band of the drift, ft above the ground or the sea surface: pushed down above it,
// up below it.
constexpr int kBalloonBandTop = 800;
constexpr int kBalloonBandBottom = 200;

// True over the home runway (0 < x < 2,640 ft) or the carrier (84,480 < x < 85,400 ft), on
// the stored x, not brought into the world.
bool OverBase(float x);

// Balloon i drifts one frame and returns its whole height above the surface, ft, taken
// before the move. Draws Rand(-5, 5), then Rand(-2, 2).
int DriftBalloon(int i);

// Balloon i over a base dives while no explosion runs, and bursts there when h, its height
// before this frame's move, is under 20 ft: the base counts as bombed.
void DiveAndBurst(int i, int h);

// DXB, DYB of balloon i; on the sixteen-frame wrap phase a balloon more than half a world
// away along x moves by one world length.
void PlaceBalloon(int i);

// The whole first half for balloon i: drift, dive and burst (none while the flight is held),
// then its relative place and wrap.
void BalloonFlight(int i);
