// The red DAMAGE banner, blinking with the damage timer: shown while ContD Mod 8 is 0-3,
// never while paused or once the damage roll found no damage.
#include "flight/overlay/damages.h"

#include "flight/missions.h"
#include "flight/overlay/overlay_draw.h"
#include "flight/state_flags.h"
#include "platform/draw.h"

void Damages() {
    if (ContD % 8 >= 4 || PAUSE != 0 || NODAMG != 0) return;
    SetRotation(0);
    DrawBanner(" DAMAGE ", 200, 10, 10, kBannerAbove, 2, -70);
    SetScale(1, 1);
}
