// The instrument panel: band, plates, gauge needles, altitude thousands and turbo light.
#include "flight/panel/instrument_panel.h"

#include <string>

#include "flight/controls.h"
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

}  // namespace

void InstrumentPanel() {
    // The band below the world view, in device pixels; the box reaches past the bottom edge.
    const float bandTop = GH * 0.78125f;
    SetViewport(0, Int(bandTop), GW, GH);
    SetAlpha(0.875f);
    SetColor(10, 10, 10);
    SetScale(1, 1);
    SetOrigin(0, 0);
    SetRotation(0);
    DrawRect(0, bandTop, static_cast<float>(GW), static_cast<float>(GH));

    // From here on in panel units: the screen's bottom middle, 768 units high.
    SetScreenFocus(static_cast<float>(GWH), static_cast<float>(GH));
    SetZoom(KGH);

    SetColor(222, 222, 222);
    if (GW > 1024) {  // wide screens show the side plates beside the gauges
        DrawImage(InstruW, 768, -82);
        DrawImage(InstruW, -768, -82);
    }
    DrawImage(Instru, 0, -82);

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
