// The flight: opening the game display and the frame loop that runs the stages in order.
#include "flight/frame_loop.h"

#include <cmath>

#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/overlay/list_options.h"
#include "flight/overlay/text_over.h"
#include "flight/panel/draw_bot.h"
#include "flight/panel/instrument_panel.h"
#include "flight/scales.h"
#include "flight/sprites.h"
#include "flight/state.h"
#include "flight/view/draw_top.h"
#include "flight/world.h"
#include "game/settings.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"

bool FlightLeft = false;

namespace {
// The panel's and the mission menu's kept pictures are made before the first frame, their
// textures together, so that neither the first frame nor the menu's opening waits for them;
// the screen is cleared after. The caller sets the origin, scale and colour after.
void PrepareKeptPictures() {
    int vp[4];
    float focus[2];
    GetViewport(vp[0], vp[1], vp[2], vp[3]);
    GetScreenFocus(focus[0], focus[1]);
    const float alpha = GetAlpha(), rotation = GetRotation(), zoom = GetZoom();
    PrepareImages({KeepPanelBackdrop(), KeepMenuInside()});
    SetViewport(0, 0, GW, GH);
    Cls();
    SetViewport(vp[0], vp[1], vp[2], vp[3]);
    SetScreenFocus(focus[0], focus[1]);
    SetZoom(zoom);
    SetAlpha(alpha);
    SetRotation(rotation);
}
}  // namespace

bool OpenFlight() {
    if (!Graphics(GW, GH, Gdepth, DesktopHertz(), 2)) return false;
    ScreenSizes();
    SetBlend(ALPHABLEND);
    SetAlpha(0.95f);
    SetColor(255, 255, 255);
    SetClsColor(0, 0, 0);
    HideMouse();
    PreRenderSprites();
    Variables();
    OPTS = static_cast<uint8_t>(std::ceil(START / 10.0));
    GainAdjust();
    CloudParams();
    TerrainMap();
    AtollPatch(OPTS);
    Starting();
    SetClsColor(175, 185, 245);
    PrepareKeptPictures();
    SetOrigin(0, 0);
    SetScale(1, 1);
    SetLineWidth(1);
    SetColor(255, 255, 255);
    FlightLeft = false;
    return true;
}

bool FlightFrame() {
    ResetCollisions(0);
    Controls();
    if (FlightLeft) return false;  // the quit keys handed over: the pass goes no further
    if (PAUSE == 0) Dynamics();
    Cls();
    DrawTOP();
    DrawBOT();
    TextOver();
    Flip(1);
    return !QuitRequested();  // the desktop asked the program to end: the flight stops here
}

Screen LOOP() {
    while (FlightFrame()) {
    }
    return FlightLeft ? Screen::Title : Screen::Finish;
}

Screen FullScreen() {
    if (!OpenFlight()) return Screen::Title;  // no display: back to the title screen
    return LOOP();
}
