// The balloon block of the world view in missions 24-26: every balloon's turn in a rotating
// order, the pointers to those near the player's plane, and the turn of the first index.
#pragma once

#include <cstdint>

extern uint8_t NBL;  // the balloon the pass takes first, 0-7; turns by one every block

// Distance within which a balloon pops by contact, ft.
constexpr float kBalloonContact = 50.0f;
// Distance within which a balloon counts as near, ft: the camera makes room and the visual
// aids point to it.
constexpr float kBalloonNear = 2640.0f;

// The nose's angle off the line to a balloon whose bearing value is drb (ATan2(DYB, -DXB)),
// for the attitude rr, degrees within -180..180: the line runs at 180 - drb.
double BalloonAimError(float drb, float rr);

// Second half of flying balloon i's turn: drawn from the player's plane, its distance and
// bearing kept, popped by contact or by gunfire along the nose (never while the flight is
// held or the player is down), and the near flag raised within half a mile.
void BalloonDrawing(int i);

// The eight turns from NBL: a flying balloon's flight and drawing; a burst balloon's screen x
// into XBURST.
void BalloonPass();

// The balloon block, while START > 23: set-up, the pass, the pointers when VISU is on, and
// the turn of NBL.
void BalloonBlock();
