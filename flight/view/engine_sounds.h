// The two engine sounds: the player's on ChanOne, a nearby aircraft's on ChanTwo.
#pragma once

// The player's engine volume: louder climbing and with the turbo, quieter descending.
float PlayerEngineVolume();
// A nearby aircraft's engine volume at horizontal distance dxx, ft: 0.125 at 0, 0 at 1,000.
float OtherEngineVolume(float dxx);
// The pitch of an engine whose propeller turns at rpd: 1 at 80, 1.5 at full speed 120.
float EngineRate(float rpd);
// A nearby aircraft's pan at dxx, ft: to the side on which it is seen.
float OtherEnginePan(float dxx);

// On the first frame of seven: aircraft i's engine sound. The player's starts when the
// throttle moves and stops once it is closed and the propeller has run down; another
// aircraft within 1,000 ft sets ChanTwo.
void EngineSounds(int i);
