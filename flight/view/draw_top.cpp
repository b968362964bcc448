// The world view as the list of its stages, in the order a frame draws them.
#include "flight/view/draw_top.h"

#include "flight/view/opening.h"
#include "flight/view/sea_fog.h"

void DrawTOP() {
    WorldViewOpening();
    SeaFog();
}
