// Drawing shared by the status banners and the two menu overlays, in overlay units: a
// screen 768 units high, one unit KGH pixels, x from the screen's centre line.
#pragma once

struct Image;

// A banner: origin on the centre line `above` units above the bottom edge, scale `size` x KGH
// on both axes, the colour at alpha 0.975, the text's top-left corner x units right of the
// centre line in the current font. Origin, scale, colour and alpha stay set.
void DrawBanner(const char* text, int r, int g, int b, float above, float size, float x);

// Height of the stall, pause and damage banners' anchor above the bottom edge, units.
inline constexpr float kBannerAbove = 140;

// A menu picture, frame 0, centred on the middle of the world view: origin there, scale KGH,
// white at alpha 1. Origin and scale stay set for what the overlay draws next.
void DrawMenuPicture(Image* picture);
// The drawing state DrawMenuPicture draws the picture in, set without drawing.
void PlaceMenuPicture();

// A highlight box added with the light blend in dark red at the alpha: its top-left corner
// (x, y) units from the origin, width units wide and 28 high at the scale KGH left set by
// DrawMenuPicture; the alpha blend is back in force afterwards.
void DrawHighlight(int x, int y, int width, float alpha);
