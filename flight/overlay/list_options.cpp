// The mission menu: its picture, the picture of the highlighted combat mission, and the
// highlight box on the highlighted group's column and mission's row.
#include "flight/overlay/list_options.h"

#include <algorithm>
#include <cmath>

#include "flight/controls.h"
#include "flight/kept_picture.h"
#include "flight/overlay/overlay_draw.h"
#include "flight/scales.h"
#include "flight/state_flags.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"

namespace {

// The menu picture is opaque but for its rounded corners, which lie within this many of its
// texel rows from the top and the bottom edge (the filter reads one more).
constexpr int kCornerRows = 22;

// Away from its corner rows and its edge columns the picture shows the same pixels over any
// world: those are drawn once, kept, and copied opaque while the menu stays up, a fraction of
// the cost of filtering and blending them each frame; the rest is drawn as the picture.
KeptPicture g_inside;

// The picture clipped to the box x0..x1, y0..y1 (device pixels) within the viewport vp.
void DrawClipped(Image* picture, int x0, int y0, int x1, int y1, const int vp[4]) {
    x0 = std::max(x0, vp[0]);
    y0 = std::max(y0, vp[1]);
    x1 = std::min(x1, vp[0] + vp[2]);
    y1 = std::min(y1, vp[1] + vp[3]);
    if (x1 <= x0 || y1 <= y0) return;
    SetViewport(x0, y0, x1 - x0, y1 - y0);
    DrawImage(picture, 0, 0, 0);
}

void DrawOptionsPicture() {
    PlaceMenuPicture();
    float c[8];
    if (!ImageQuad(Options, 0, 0, 0, c)) return;
    if (c[1] != c[3] || c[0] != c[6]) {  // turned: drawn as it is
        DrawImage(Options, 0, 0, 0);
        return;
    }
    int vp[4];
    GetViewport(vp[0], vp[1], vp[2], vp[3]);
    // The kept box: whole pixels inside the picture's columns, clear of its corner rows.
    const float rows = KGH * kCornerRows;
    const int x0 = static_cast<int>(std::floor(c[0])) + 2,
              x1 = static_cast<int>(std::floor(c[2])) - 1;
    const int y0 = static_cast<int>(std::ceil(c[1] + rows)),
              y1 = static_cast<int>(std::floor(c[5] - rows));
    const KeptKey key{GW, GH, GetBlend(), vp[0], vp[1], vp[2], vp[3], x0, y0, x1 - x0, y1 - y0};
    if (!IsKept(g_inside, key)) {
        DrawImage(Options, 0, 0, 0);
        if (x1 <= x0 || y1 <= y0) return;
        Keep(g_inside, key, x0, y0, x1 - x0, y1 - y0);
        return;
    }
    // The corner rows and the edge columns as the picture, over the world.
    const int big = 1 << 20;
    DrawClipped(Options, -big, -big, big, y0, vp);
    DrawClipped(Options, -big, y1, big, big, vp);
    DrawClipped(Options, -big, y0, x0, y1, vp);
    DrawClipped(Options, x1, y0, big, y1, vp);
    // The kept inside, opaque.
    SetViewport(vp[0], vp[1], vp[2], vp[3]);
    DrawKept(g_inside, x0, y0);
    PlaceMenuPicture();
}

}  // namespace

Image* KeepMenuInside() {
    SetScreenFocus(0, 0);
    SetZoom(1);
    SetViewport(0, 0, GW, GH);
    SetRotation(0);
    DrawOptionsPicture();  // kept when it was not
    return g_inside.image;
}

void ListOptions() {
    DrawOptionsPicture();
    if (OPkey > 2) {
        // Cell 0 for mission 21 to 5 for 26; a mission of another group, still highlighted on
        // the frame the group changed, shows cell 0.
        const int cell = std::max(0, std::min(5, STkey - 21));
        DrawImage(Missions, 512 * KGH, 0, cell);
    }
    DrawHighlight((OPkey - 1) * 240 - 350, (STkey % 10 - 1) * 28 - 136, 220, 1);
    CNTRL = 0;
}
