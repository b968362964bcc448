// Drawing shared by the status banners and the menu overlays: banner text and menu pictures.
#include "flight/overlay/overlay_draw.h"

#include "flight/scales.h"
#include "game/settings.h"
#include "platform/draw.h"

// The origin sits `above` units up from the bottom edge: at a height of 768 (KGH 1),
// kBannerAbove's 140 puts it at pixel row 628.
void DrawBanner(const char* text, int r, int g, int b, float above, float size, float x) {
    SetOrigin(static_cast<float>(GWH), GH - above * KGH);
    SetScale(size * KGH, size * KGH);
    SetColor(r, g, b);
    SetAlpha(0.975f);
    DrawText(text, x * KGH, 0);
}

// The world view is the top 0.78125 of the screen, above the panel band, so its middle row is half
// that: 300 on a screen 768 high.
void PlaceMenuPicture() {
    SetOrigin(static_cast<float>(GWH), 0.5f * GH * 0.78125f);
    SetScale(KGH, KGH);
    SetAlpha(1);
    SetColor(255, 255, 255);
}

void DrawMenuPicture(Image* picture) {
    PlaceMenuPicture();
    DrawImage(picture, 0, 0, 0);
}

// Only the corner is scaled by KGH here; the width and the 28 rise through the scale already set.
void DrawHighlight(int x, int y, int width, float alpha) {
    SetBlend(LIGHTBLEND);
    SetAlpha(alpha);
    SetColor(96, 0, 0);
    DrawRect(x * KGH, y * KGH, static_cast<float>(width), 28);
    SetBlend(ALPHABLEND);
}
