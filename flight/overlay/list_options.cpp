// The mission menu: its picture, the picture of the highlighted combat mission, and the
// highlight box on the highlighted group's column and mission's row.
#include "flight/overlay/list_options.h"

#include <algorithm>
#include <cmath>

#include "flight/controls.h"
#include "flight/overlay/overlay_draw.h"
#include "flight/scales.h"
#include "flight/state_flags.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/image.h"

namespace {

// The menu picture is opaque but for its rounded corners, which lie within this many of its
// texel rows from the top and the bottom edge (the filter reads one more).
constexpr int kCornerRows = 22;

// Away from its corner rows and its edge columns the picture shows the same pixels over any
// world: those are drawn once, kept, and copied opaque while the menu stays up, a fraction of
// the cost of filtering and blending them each frame; the rest is drawn as the picture.
Image* g_inside = nullptr;
int g_insideKey[7] = {};
int g_inside_x = 0, g_inside_y = 0, g_inside_w = 0, g_inside_h = 0;  // device pixels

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
    const int blend = GetBlend();
    const int key[7] = {GW, GH, blend, vp[0], vp[1], vp[2], vp[3]};
    // The kept box: whole pixels inside the picture's columns, clear of its corner rows.
    const float rows = KGH * kCornerRows;
    const int x0 = static_cast<int>(std::floor(c[0])) + 2,
              x1 = static_cast<int>(std::floor(c[2])) - 1;
    const int y0 = static_cast<int>(std::ceil(c[1] + rows)),
              y1 = static_cast<int>(std::floor(c[5] - rows));
    if (!g_inside || !std::equal(key, key + 7, g_insideKey) || x0 != g_inside_x ||
        y0 != g_inside_y || x1 - x0 != g_inside_w || y1 - y0 != g_inside_h) {
        DrawImage(Options, 0, 0, 0);
        if (x1 <= x0 || y1 <= y0) return;
        FreeImage(g_inside);
        g_inside = CreateImage(x1 - x0, y1 - y0, 1, 0);
        SetImageHandle(g_inside, 0, 0);
        GrabImage(g_inside, x0, y0, 0);
        std::copy(key, key + 7, g_insideKey);
        g_inside_x = x0;
        g_inside_y = y0;
        g_inside_w = x1 - x0;
        g_inside_h = y1 - y0;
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
    SetOrigin(0, 0);
    SetScale(1, 1);
    SetBlend(SOLIDBLEND);
    DrawImage(g_inside, static_cast<float>(x0), static_cast<float>(y0));
    SetBlend(blend);
    PlaceMenuPicture();
}

}  // namespace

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
