#include "flight/frame_loop.h"

#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/scales.h"
#include "flight/sprites.h"
#include "flight/state.h"
#include "flight/world.h"
#include "frontend/settings.h"
#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"

bool FlightLeft = false;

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
    SetOrigin(0, 0);
    SetScale(1, 1);
    SetLineWidth(1);
    SetColor(255, 255, 255);
    SetClsColor(175, 185, 245);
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
    return true;
}

Screen LOOP() {
    while (FlightFrame()) {
    }
    return Screen::Title;
}

Screen FullScreen() {
    if (!OpenFlight()) return Screen::Title;  // no display: back to the title screen
    return LOOP();
}

void DrawTOP() {
    WorldViewOpening();
    SeaFog();
}

void DrawBOT() {}

void TextOver() {
    FrameClock();
    SetViewport(0, 0, GW, GH);
    SetScreenFocus(0, 0);
    SetZoom(1);
}
