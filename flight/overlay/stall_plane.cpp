// The yellow STALL banner, right of the centre line, drawn at the rotation it finds (0).
#include "flight/overlay/stall_plane.h"

#include "flight/overlay/overlay_draw.h"

void StallPlane() {
    DrawBanner(" STALL ", 230, 230, 10, kBannerAbove, 1.75f, 33);
}
