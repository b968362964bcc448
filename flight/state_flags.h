// Flight flags: bytes holding 0 or 1, or small enumerations where noted.
#pragma once

#include <cstdint>

extern uint8_t PAUSE;   // flight model stopped
extern uint8_t MENUS;   // mission menu up
extern uint8_t CNTRL;   // controls help up
extern uint8_t SOUNDS;  // engine sounds to be resumed
extern uint8_t CRASH;   // 0 flying, 1 on the crash frame, 2 after
extern uint8_t GEARS;   // gear down
extern uint8_t FLAPS;   // flap setting, degrees 0/10/20/30
extern uint8_t BRAKE;
extern uint8_t TAILH;   // tail hook down
extern uint8_t CABLE;   // arresting cable held, 1-4, 0 none
extern uint8_t CATPUL;  // on the catapult
extern uint8_t TURBO;
extern uint8_t ROLL;    // half roll under way
extern uint8_t BOMBS;   // 2 carried, 1 falling, 0 none
extern uint8_t DIRT;    // rough ground touched
extern uint8_t OCEAN;   // over the ocean zone
extern uint8_t NOENGN;  // damage flags
extern uint8_t NOPROP;
extern uint8_t NOGEAR;
extern uint8_t NOFLAP;
extern uint8_t NOELEV;
extern uint8_t OPTS;  // mission group 1-3
