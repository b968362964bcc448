// The instrument panel: band, plates, gauge needles, altitude thousands and turbo light.
#include "flight/panel/instrument_panel.h"

#include <string>

#include "flight/controls.h"
#include "flight/kept_picture.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace {

constexpr float kNeedleY = -86.5f;  // the row of the four gauge hubs, panel units

void DrawNeedle(int r, int g, int b, float x, float rotation) {
    SetColor(r, g, b);
    SetRotation(rotation);
    DrawImage(Needle, x, kNeedleY);
}

// The band and the plates as they stand over the cleared screen: drawn each frame, the
// translucent band and the three blended pictures cost the renderer several times the panel's
// pixels; they change only with the display's size, the clear colour and the blend mode in
// force, so they are drawn once, kept as a picture of the panel's rows and copied opaque.
KeptPicture g_backdrop;

// The state the plates, needles and figures are drawn in: panel units (the screen's bottom
// middle, 768 units high), light grey.
void PanelUnits() {
    SetScreenFocus(static_cast<float>(GWH), static_cast<float>(GH));
    SetZoom(KGH);
    SetColor(222, 222, 222);
}

// The band below the world view, then the side plates and the gauges' plate, in panel units.
void DrawBandAndPlates(float bandTop) {
    SetAlpha(0.875f);
    SetColor(10, 10, 10);
    SetScale(1, 1);
    SetOrigin(0, 0);
    SetRotation(0);
    DrawRect(0, bandTop, static_cast<float>(GW), static_cast<float>(GH));

    PanelUnits();
    if (GW > 1024) {  // wide screens show the side plates beside the gauges
        DrawImage(InstruW, 768, -82);
        DrawImage(InstruW, -768, -82);
    }
    DrawImage(Instru, 0, -82);
}

// The band below the world view, in device pixels; the box reaches past the bottom edge.
float BandTop() {
    return GH * 0.78125f;
}

// Sets the band's viewport; gives the key its kept picture is made under.
KeptKey BandViewport() {
    SetViewport(0, Int(BandTop()), GW, GH);
    KeptKey key{GW, GH, GetBlend()};
    GetClsColor(key[3], key[4], key[5]);
    return key;
}

// Draws the band and plates over the cleared rows and keeps them.
void KeepBackdrop(const KeptKey& key) {
    const int top = Int(BandTop());
    Cls();  // the panel's rows as the frame starts them
    DrawBandAndPlates(BandTop());
    Keep(g_backdrop, key, 0, top, GW, GH - top);
}

}  // namespace

Image* KeepPanelBackdrop() {
    const KeptKey key = BandViewport();
    if (!IsKept(g_backdrop, key)) KeepBackdrop(key);
    return g_backdrop.image;
}

void InstrumentPanel() {
    const KeptKey key = BandViewport();
    if (IsKept(g_backdrop, key)) {
        DrawKept(g_backdrop, 0, Int(BandTop()));
        SetAlpha(0.875f);  // as the band and plates leave it
        PanelUnits();
    } else {
        KeepBackdrop(key);
    }

    DrawNeedle(160, 20, 20, -424, -2 * REC[0]);  // elevator: up at -45, down at +45
    SetRotation(0);
    DrawText(std::to_string(Int(-YY[0] * 0.001f)), -276, -77);  // thousands of feet
    DrawNeedle(20, 20, 200, -266.5f, 90 - 0.36f * YY[0]);       // one turn per 1,000 ft
    DrawNeedle(10, 80, 10, 268.5f, 90 + 0.53324f * XAd[0]);     // 0.9 degrees per knot
    DrawNeedle(20, 20, 20, 425, 1.8f * THROT[0]);               // left at 0 %, right at 100 %
    SetRotation(0);

    if (FLASH != 0 && THROT[0] > 0.1f) {
        SetColor(200, 100, 20);
        DrawRect(483, -164, 20, 25);
    }
}
