// The settings and design values at their load-time values.
#include "game/settings.h"

// These initial values and the ones SettingsDefaults writes must stay in step, because that
// function is meant to restore exactly this load-time state.
int32_t GW = 0;
int32_t GH = 0;
int32_t Gdepth = 32;

uint8_t START = 1;
uint8_t PEAK = 1;
uint8_t WAVE = 1;
uint8_t WIND = 1;
uint8_t SCRON = 1;
uint8_t VISU = 1;
uint8_t GGI = 4;
int32_t WINDS = 0;

uint8_t Kkeyrp = 4;
uint8_t Kmouse = 4;
uint8_t Kscrol = 4;

uint8_t WINGS = 1;
uint8_t PW0 = 100;
uint8_t PT0 = 100;
uint8_t PB0 = 100;
uint8_t PE0 = 100;
uint8_t COLB[3] = {0, 0, 0};
uint8_t COLW[3] = {0, 0, 0};
// With this value, PaintPlane's tail x is 0.89 * -121.5 - 20.675 = -128.81.
float Xtail = -121.5f;

int32_t SCORE = 0;
int32_t SCOROLD = 0;
uint8_t SKIL = 0;

uint8_t QUITS = 0;

void SettingsDefaults() {
    GW = 0;
    GH = 0;
    Gdepth = 32;
    START = 1;
    PEAK = 1;
    WAVE = 1;
    WIND = 1;
    SCRON = 1;
    VISU = 1;
    GGI = 4;
    WINDS = 0;
    Kkeyrp = 4;
    Kmouse = 4;
    Kscrol = 4;
    WINGS = 1;
    PW0 = 100;
    PT0 = 100;
    PB0 = 100;
    PE0 = 100;
    // The chained assignment zeroes COLB and COLW together, three colour channels each.
    for (int k = 0; k < 3; ++k) COLB[k] = COLW[k] = 0;
    Xtail = -121.5f;
    SCORE = 0;
    SCOROLD = 0;
    SKIL = 0;
    QUITS = 0;
}
