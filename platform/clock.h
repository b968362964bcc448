// The millisecond clock and delays.
#pragma once

#include <cstdint>

// Milliseconds since the computer started, as a signed 32-bit value that wraps after long
// uptimes; take differences of two readings (they stay right across the wrap).
int32_t MilliSecs();
// Waits the given milliseconds (returns at once for 0 or less).
void Delay(int ms);

// Test hooks: freeze the clock at a value, move it on, or let it run again.
// While frozen, Delay moves the frozen clock on instead of sleeping.
void SetTestClock(int32_t ms);
void AdvanceTestClock(int32_t ms);
void ReleaseTestClock();

// A hook run by Delay before it waits (the audio layer commits its channel commands there).
using DelayHook = void (*)();
void SetDelayHook(DelayHook hook);
