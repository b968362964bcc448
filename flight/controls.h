// Input state of the flight controls: the key lock-out, the view shift, the joystick trim,
// the mouse readings and the mission menu's highlight.
#pragma once

#include <cstdint>

extern float NOKEY;     // key lock-out, 1/60 s: held-key rules act only below 1
extern int32_t XOFFd;   // speed of the horizontal view shift, px/s
extern uint8_t JOYSTK;  // the flight is flown with the joystick
extern float RET;       // joystick elevator trim, degrees
extern int32_t MousY;   // pointer y of this frame, px
extern int32_t MYold;   // pointer y at the last elevator change from the mouse
extern int32_t MousZ;   // wheel position of this frame, notches
extern int32_t MZold;   // wheel position at the last throttle change from the wheel
extern uint8_t OPkey;   // mission menu: highlighted group 1-3
extern uint8_t STkey;   // mission menu: highlighted mission
extern uint8_t ContF;   // blink counter of the turbo light, 0 idle, 1-20 blinking
extern uint8_t FLASH;   // turbo light on the panel

// The flight controls of one frame: the joystick or mouse and keys, the key groups of the
// flight's phase, the mission menu and the key lock-out. The quit keys set FlightLeft.
void Controls();
