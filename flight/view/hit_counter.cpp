// The hit counters beside the aircraft while a combat flight is paused.
#include "flight/view/hit_counter.h"

#include <string>

#include "flight/scales.h"
#include "flight/state.h"
#include "platform/draw.h"

void HitCounter(int i) {
    if (PLANS == 0 || PAUSE == 0 || CNTRL != 0 || MENUS != 0) return;
    SetRotation(0);
    SetScale(2 * KGH, 2 * KGH);
    if (i == 0)
        SetColor(4, 4, 220);
    else
        SetColor(220, 4, 4);
    DrawText(std::to_string(25 - HITS[i]), GG_4, GG_16);
    SetScale(GG, GG);
}
