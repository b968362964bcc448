// The settings and design values that the front end keeps and the flight reads. Each starts
// at its load-time value; the preferences reader, the dialogs and the designer change them.
#pragma once

#include <cstdint>

// Screen.
extern int32_t GW;      // full-screen width, px; 0 until a mode is chosen
extern int32_t GH;      // full-screen height, px; 0 until a mode is chosen
extern int32_t Gdepth;  // colour depth of the chosen mode, bits; 32 until the mode list is read

// Game choices.
extern uint8_t START;  // mission number, 1-9, 11-19, 21-26
extern uint8_t PEAK;   // peak heights: 1 low, 3 high
extern uint8_t WAVE;   // wave heights: 1 low, 3 high
extern uint8_t WIND;   // wind strength: 1 low, 2 high
extern uint8_t SCRON;  // scoring on (1) or off (0)
extern uint8_t VISU;   // visual aids on (1) or off (0)
extern uint8_t GGI;    // zoom step 2-9
extern int32_t WINDS;  // wind in knots, signed

// Control sensitivities, steps of 25 % (2-8).
extern uint8_t Kkeyrp;  // arrow keys
extern uint8_t Kmouse;  // mouse
extern uint8_t Kscrol;  // mouse wheel

// Design.
extern uint8_t WINGS;    // 1 monoplane, 2 biplane
extern uint8_t PW0;      // wing size, percent
extern uint8_t PT0;      // tail and elevator size, percent
extern uint8_t PB0;      // body length, percent
extern uint8_t PE0;      // engine size, percent
extern uint8_t COLB[3];  // body colour R, G, B
extern uint8_t COLW[3];  // wing and tail colour R, G, B, derived from COLB
extern float Xtail;      // x of the tail in the plane pictures, px, negative

// Score and carried values.
extern int32_t SCORE;    // running score
extern int32_t SCOROLD;  // high score as stored in the preferences file
extern uint8_t SKIL;     // byte carried through the preferences file

// Set to 1 when the player leaves a flight; PLAY clears it.
extern uint8_t QUITS;

// Puts every value above back to its load-time value.
void SettingsDefaults();
