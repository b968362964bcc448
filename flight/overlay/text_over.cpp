// The frame-end overlay as the list of its stages.
#include "flight/overlay/text_over.h"

#include "flight/frame_clock.h"
#include "flight/overlay/crash_plane.h"
#include "flight/state.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/draw.h"
#include "platform/font.h"

void TextOver() {
    FrameClock();
    SetViewport(0, 0, GW, GH);
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetRotation(0);
    SetImageFont(font14);
    // The status handlers.
    if (CRASH != 0) CrashPlane();
}
