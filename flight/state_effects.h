// Clouds, sea fog, particle rings, balloons, gun bullets and arresting cables.
#pragma once

#include <cstdint>

// Clouds 0-15 far, 16-23 near; sea-fog banks use entries 0-11.
constexpr int kClouds = 24;
extern float CloudA[kClouds];  // opacity
extern float CloudW[kClouds];  // width scale
extern float CloudH[kClouds];  // height scale, within 0.75-1.75 times CloudW
extern float XCL[kClouds];     // x offset from the player's plane, GG units
extern float YCL[kClouds];     // y offset from the player's plane, GG units
extern float XFO[kClouds];     // x offset of sea-fog bank i from column GWQ, GG units

// Spark ring, shared by the scrape sparks and the water spray.
constexpr int kSparks = 128;
extern float XSP[kSparks];
extern float YSP[kSparks];
extern float XSPd[kSparks];
extern float YSPd[kSparks];
extern uint8_t NSP;  // next slot to respawn, 0-127

// Smoke rings [slot][emitter]: emitters 0-3 the aircraft, 4 the explosion column.
constexpr int kSmokeSlots = 64;
constexpr int kSmokeEmitters = 5;
extern float XSM[kSmokeSlots][kSmokeEmitters];
extern float YSM[kSmokeSlots][kSmokeEmitters];
extern float XSMd[kSmokeSlots][kSmokeEmitters];
extern float YSMd[kSmokeSlots][kSmokeEmitters];
extern uint8_t NSM[kSmokeEmitters];  // next slot to respawn per emitter, 0-63

// Balloons of missions 24-26.
constexpr int kBalloons = 8;
extern float XBL[kBalloons];      // world x, ft (kept within 84,480 ft of the player)
extern float YBL[kBalloons];      // world y, ft
extern float XBLd[kBalloons];     // x velocity, ft/s
extern float YBLd[kBalloons];     // y velocity, ft/s, positive sinking
extern uint8_t BALON[kBalloons];  // 0 gone or not in play, 1 flying, 2 burst over a base

// Battleships: entries 1 (x 63,360 ft) and 2 (x 105,600 ft); 1 afloat.
extern uint8_t BATTL[3];

// Gun-bullet rings [aircraft][slot], screen pixels relative to the aircraft.
constexpr int kBulletSlots = 4;
extern int32_t Xbul[4][kBulletSlots];
extern int32_t Ybul[4][kBulletSlots];
extern int32_t Xbuld[4][kBulletSlots];
extern int32_t Ybuld[4][kBulletSlots];
extern int32_t Rbul[4][kBulletSlots];  // rotation, whole degrees
extern uint8_t Nbul[4];                // slot of each aircraft's newest bullet

// Screen x of the carrier's arresting cables 1-4 (entry 0 unused), px.
extern float XC[5];
