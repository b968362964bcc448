// The plane pictures from the side and from above, composed from the part images and grabbed.
#include "frontend/plane_pictures.h"

#include <algorithm>

#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/image.h"

namespace {

constexpr float kTopX = 256, kTopY = 222;    // the top view's reference point on the canvas
constexpr float kSideX = 256, kSideY = 508;  // the side view's

// Sets origin, transform and colour, then draws the image at (x, y) from that origin. The settings
// stay in force for whatever draws next.
void Part(Image* image, float ox, float oy, float x, float y, float sx, float sy, float rot, int r,
          int g, int b) {
    SetOrigin(ox, oy);
    SetTransform(rot, sx, sy);
    SetColor(r, g, b);
    DrawImage(image, x, y);
}

// Top-view parts sit on the centre line (y 0), unrotated; c holds red, green and blue.
void Top(Image* image, float x, float sx, float sy, const uint8_t* c) {
    Part(image, kTopX, kTopY, x, 0, sx, sy, 0, c[0], c[1], c[2]);
}

void Side(Image* image, float x, float y, float sx, float sy, float rot, const uint8_t* c) {
    Part(image, kSideX, kSideY, x, y, sx, sy, rot, c[0], c[1], c[2]);
}

// The wings: the complement of a dark body, else a grey that stands out from it.
void DeriveWingColour() {
    // For example, a body of (10, 20, 200) has r + g = 30 < 48, so the wings become (245, 235,
    // 55), each channel at least 1. A body of (200, 200, 0) sums to 400 and gets grey 64, and
    // (100, 100, 100) gets 144.
    const int r = COLB[0], g = COLB[1], b = COLB[2];
    if (r + g < 48) {
        for (int i = 0; i < 3; ++i) COLW[i] = static_cast<uint8_t>(std::max(1, 255 - COLB[i]));
    } else {
        const uint8_t grey = r + g + b > 384 ? 64 : 144;
        COLW[0] = COLW[1] = COLW[2] = grey;
    }
}

}  // namespace

void NavPlaneDraw() {
    SetBlend(MASKBLEND);
    SetMaskColor(0, 0, 0);
    SetClsColor(0, 0, 0);
    SetScreenFocus(0, 0);
    SetViewport(0, 0, 512, 572);
    SetScale(1, 1);
    Cls();

    // Raises every body channel to at least 2 in COLB itself, so the design shown and saved
    // changes too: (0, 0, 255) becomes (2, 2, 255).
    for (uint8_t& c : COLB) c = std::max<uint8_t>(2, c);
    DeriveWingColour();
    // The tail moves back as the body grows: PB0 100 gives -114 - 0.1 x 78 = -121.8, and 140 gives
    // -156.12.
    Xtail = -114.0f - (PB0 * 1.1f / 100.0f - 1.0f) * 78.0f;

    // Each size in per cent becomes a scale; the body's carries an extra factor of 1.1.
    const float pw = PW0 / 100.0f, pt = PT0 / 100.0f, pb = PB0 * 1.1f / 100.0f, pe = PE0 / 100.0f;
    const uint8_t grey200[3] = {200, 200, 200};
    // The fin's colour: each body channel less 60, not below 0.
    const uint8_t dark[3] = {static_cast<uint8_t>(std::max(0, COLB[0] - 60)),
                             static_cast<uint8_t>(std::max(0, COLB[1] - 60)),
                             static_cast<uint8_t>(std::max(0, COLB[2] - 60))};
    const bool biplane = WINGS == 2;

    // Parts drawn later cover earlier ones: wings and tail first, then the body, with engine and
    // canopy on top.
    Top(biplane ? WING2B : WING, 10, pw, pw, COLW);
    Top(TAIL, Xtail, pt, pt, COLW);
    // The rudder follows the tail: at Xtail -121.8 it sits at x -116.9.
    Side(RUDR_S, Xtail * 0.89f - 8.5f, 0, 1, 1, 0, COLB);
    Top(REAR, -37, pb, 1, COLB);
    Side(REAR_S, -34, 0, 0.8f * pb + 0.2f, 1, 0, COLB);
    Top(BODY, 18, 1, 1, COLB);
    Side(BODY_S, 0, 0, 1, 1, 0, COLB);
    Side(CANO_S, 30, -10, 1, 1, 0, grey200);
    Top(ENGN, 76, pe, 1, grey200);
    Side(ENGN_S, 76, 0, pe, 1, 0, grey200);
    Top(CANO, 30, 1, 1, grey200);

    // The fin from above: a dark oval with a grey line along it.
    SetOrigin(kTopX, kTopY);
    SetTransform(0, 1, 1);
    SetColor(dark[0], dark[1], dark[2]);
    DrawOval(Xtail - 23, -3, 46, 6);
    SetLineWidth(1);
    SetColor(100, 100, 100);
    DrawLine(Xtail - 22, -0.375f, Xtail + 20, -0.375f, true);

    // A biplane adds the upper wing in the top view, plus two struts and both wings in the side
    // view. d moves the struts apart as the wing grows: 0 at PW0 100 and 6 at 140.
    if (biplane) {
        Top(WING2, 30, pw, pw, COLW);
        const float d = PW0 * 15.0f / 100.0f - 15.0f;
        SetOrigin(kSideX, kSideY);
        SetTransform(0, 1, 1);
        SetColor(COLW[0], COLW[1], COLW[2]);
        SetLineWidth(1 + 0.5f * pw);
        DrawLine(44 + d, -36, 24 + d, 16, true);
        DrawLine(20 - d, -34, -d, 18, true);
        Side(WING2_S, 30, -34, PW0 / 560.0f, PW0 / 400.0f, 2, COLW);
        Side(WING2_S, 10, 20, PW0 / 560.0f, PW0 / 400.0f, 2, COLW);
    } else {
        Side(WING_S, 0, 20.5f, PW0 / 400.0f, PW0 / 400.0f, 0, COLW);
    }

    // The grabs come before the tail-plane draws below; moving those draws above the grabs would
    // put the tail plane into NavPlane.
    SetScale(1, 1);
    GrabImage(NavPlane, 0, 446, 0);
    GrabImage(NavPlTop, 0, -6, 0);

    // At Xtail -121.8 this gives -129.3 x 0.89 - 14, about -129.1.
    const float tailX = (Xtail - 7.5f) * 0.89f - 14.0f;
    Side(TAIL_S, tailX, 0, 0.31875f * pt, 0.25f * pt, 0, COLW);
    // A second, narrower copy, turned 180 degrees and offset by -0.25 in y.
    Side(TAIL_S, tailX, -0.25f, 0.25f * pt, 0.25f * pt, 180, COLW);
    // Leaves an unscaled, unrotated transform for whatever draws next.
    SetTransform(0, 1, 1);
}
