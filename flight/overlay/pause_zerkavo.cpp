// The pause: engines held on every paused frame, the blue PAUSE banner with its P underlined
// while no crash, menu or help is up.
#include "flight/overlay/pause_zerkavo.h"

#include "flight/overlay/overlay_draw.h"
#include "flight/scales.h"
#include "flight/state_flags.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/draw.h"

void PauseZerkavo() {
    // The world view's engine-sound step may have resumed the engine earlier in the frame.
    PauseChannel(ChanOne);
    PauseChannel(ChanTwo);
    if (CRASH != 0 || MENUS != 0 || CNTRL != 0) return;
    SetRotation(0);
    DrawBanner(" PAUSE ", 10, 10, 176, kBannerAbove, 2, -56);
    // The underline, 16 units long under the P, in the line width the panel left.
    SetScale(1, 1);
    DrawLine(-41 * KGH, 25 * KGH, -25 * KGH, 25 * KGH);
}
