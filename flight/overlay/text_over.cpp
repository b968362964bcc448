// The frame-end overlay as the list of its stages.
#include "flight/overlay/text_over.h"

#include "flight/frame_clock.h"
#include "game/settings.h"
#include "platform/draw.h"

void TextOver() {
    FrameClock();
    SetViewport(0, 0, GW, GH);
    SetScreenFocus(0, 0);
    SetZoom(1);
}
