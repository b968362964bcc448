// Whether the player's plane is on its wheels: a state entered and left by what the plane
// does, and the only one in which its underside line, propeller and body may meet the ground
// they stand on without a scrape, a strike or a crash (the contact tests' pixels can put them
// on the ground's row while the wheels carry the plane).
#pragma once

// At a flight start: the plane is on its wheels when the start stands it still with its gear
// fully down; until its wheels first touch it is settling onto them from the start's height.
void StartAtRest();

// Once a frame after the gear is placed and before the contact tests: the plane is off its
// wheels once its gear is no longer fully down, it tips off the attitude at which both wheels
// stand on the ground under them, or it leaves the ground (its main wheel clear of it for a
// second, or higher above it than a standing plane hops). Rolling and the throttle leave it on
// them.
void JudgeRest();

// Once a frame after the wheel depths: the start's settle ends on the wheels' first touch; off
// its wheels, the plane is on them again once it has been on both wheels of its whole, lowered
// gear for a second, no longer bouncing, moving or not.
void FollowRest();

bool RestingOnWheels();

// On its wheels, the cell whose tile lies at screen x tileX lies under the plane, no further
// ahead than half a cell past its main wheel: the ground it stands on, which its underside
// line and body may meet on the ground's pixel row. Ground rising ahead of the wheels counts
// as it meets them.
bool StandsOn(float tileX);
