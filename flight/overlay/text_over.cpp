// The frame-end overlay as the list of its stages: frame clock, panel texts, status handlers.
#include "flight/overlay/text_over.h"

#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/overlay/crash_plane.h"
#include "flight/overlay/damages.h"
#include "flight/overlay/list_controls.h"
#include "flight/overlay/list_options.h"
#include "flight/overlay/panel_texts.h"
#include "flight/overlay/pause_zerkavo.h"
#include "flight/overlay/sound_control.h"
#include "flight/overlay/stall_plane.h"
#include "flight/state.h"
#include "platform/draw.h"

void TextOver() {
    FrameClock();
    PanelTexts();
    // The handlers draw in screen pixels. Each flag is read after the handlers above it ran:
    // the controls help closes the mission menu in the same frame.
    SetScreenFocus(0, 0);
    SetZoom(1);
    if (STALL[0] != 0) StallPlane();
    if (CRASH != 0) CrashPlane();
    if (PAUSE != 0) PauseZerkavo();
    if (CNTRL != 0) ListControls();
    if (MENUS != 0) ListOptions();
    if (SOUNDS != 0) SoundControl();
    if (ContD != 0) Damages();
}
