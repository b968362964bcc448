// The flight's frame clock and phase counters, renewed at the end of every frame.
#pragma once

#include <cstdint>
#include <string>

extern int32_t Tlast;    // millisecond clock at the previous frame
extern int32_t Tmsec;    // millisecond clock at this frame (a mission start also sets it)
extern float dT;         // time step of the next frame, 0.002-0.05 s
extern float TT;         // running sum of every dT, s
extern int32_t Tfps;     // millisecond clock at the last renewal of FPS
extern int32_t CntFR;    // frames since the last renewal of FPS
extern std::string FPS;  // frames-per-second figure shown on the panel
extern uint8_t Cont6;    // seven-frame phase, 0-6
extern uint8_t Cont15;   // sixteen-frame phase, 0-15

// First step of the frame-end overlay: measures dT, keeps TT and FPS, counts the frame
// (opening the mission menu and pausing on frame 33) and advances the two phases.
void FrameClock();
