// Whether the player's plane is at rest on its wheels: a state entered and left by what the
// plane does, and the only one in which its underside line, propeller and body may meet the
// ground they stand on without a scrape, a strike or a crash (the contact tests' pixels can
// put them on the ground's row while the wheels carry the plane).
#pragma once

// At a flight start: the plane is at rest when the start stands it still with its gear fully
// down; until its wheels first touch it is settling onto them from the start's height.
void StartAtRest();

// Once a frame after the wheel depths: leaves the rest when the plane moves along the ground
// (at a walking pace, or a foot within a second), the throttle opens, the gear is no
// longer fully down, it leaves the ground (its main wheel clear of it for a second), or it
// tips off the attitude it stands at; enters it once the plane has stood still in one place on
// both wheels of its whole, lowered gear for a second, no longer bouncing.
void FollowRest();

bool RestingOnWheels();
