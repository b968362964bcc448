// The scoring rules: the player's take-offs and landings by surface, loops, stalls,
// over-speed, fuel use and hard touchdowns, each posted as a score message.
#pragma once

// The touchdown judgement; a flight start clears both.
extern float FMA;    // smoothed load on the main gear, lbf
extern float FMmax;  // highest FMA of the touchdown being judged, lbf

// The rules' pass of one frame. Does nothing while a message waits, after a crash or while
// paused; take-off, landing, loop, stall, over-speed and fuel are judged one frame in seven.
void ScoringRules();
