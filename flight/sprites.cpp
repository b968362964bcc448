// The sprites drawn and grabbed each time the game display opens.
#include "flight/sprites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/images.h"
#include "game/settings.h"
#include "game/tables.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/random.h"

namespace {

struct Rgb {
    int r, g, b;
};

// Frame colours of the terrain surface: runway, the two end lights, sand, grass, water.
constexpr Rgb kSurfaceColours[6] = {{240, 240, 240}, {200, 20, 20}, {20, 140, 20},
                                    {80, 80, 20},    {20, 60, 20},  {80, 100, 200}};

// The ground column is taller than most displays: rows below the screen take the colour of
// the last grabbed row, so the column is white all the way down.
void FillBelowScreen(Image* image, int grabbedRows) {
    Pixmap* p = LockImage(image, 0);
    if (!p || grabbedRows <= 0 || grabbedRows >= p->height) return;
    const uint8_t* last = p->Row(grabbedRows - 1);
    for (int y = grabbedRows; y < p->height; ++y) std::copy(last, last + p->Pitch(), p->Row(y));
    UnlockImage(image, 0);
}

}  // namespace

void PreRenderSprites() {
    Cls();  // a new back buffer is black already; make sure of it before the first grab

    // 1. Needle: blade and hub, pivot at the image centre, pointing left.
    SetOrigin(64, 10);
    SetScale(1, 1);
    SetColor(255, 255, 255);
    DrawPoly(Needl, 4);
    DrawOval(-7.5f, -7.5f, 15, 15);
    SetColor(20, 20, 20);
    DrawOval(-4, -4, 8, 8);
    GrabImage(Needle, 0, 0, 0);
    Cls();

    // 2. Hook tip.
    SetOrigin(8, 8);
    SetScale(1, 1);
    SetColor(220, 4, 4);
    DrawOval(-4, -4, 8, 8);
    GrabImage(Hooks, 0, 0, 0);

    // 3. Surface swatches: a band 10 rows thick centred on each frame's middle row.
    SetLineWidth(10);
    for (int i = 0; i < 6; ++i) {
        SetOrigin(0, static_cast<float>(100 + 12 * i));
        SetColor(kSurfaceColours[i].r, kSurfaceColours[i].g, kSurfaceColours[i].b);
        DrawLine(0, 0, 36, 0, true);
        GrabImage(Surface, 1, 94 + 12 * i, i);
    }

    // 4. Ground and water fills.
    SetLineWidth(1);
    SetOrigin(400, 0);
    SetColor(255, 255, 255);
    DrawRect(0, 0, 32, static_cast<float>(GH));
    GrabImage(UnderG, 400, 0, 0);
    FillBelowScreen(UnderG, std::min(GH, GraphicsHeight()));
    SetImageHandle(UnderG, 17, 0);
    GrabImage(Waves, 400, 0, 0);
    SetImageHandle(Waves, 17, 0);
    Cls();

    // 5. Wedge: row i reaches 1 or 2 pixels past twice its row number.
    SetOrigin(0, 0);
    SetLineWidth(1);
    SetColor(20, 60, 20);
    for (int i = 0; i < 254; ++i) {
        const int r = Rand(2, 1);
        DrawLine(0, static_cast<float>(i), static_cast<float>(2 * i + r), static_cast<float>(i),
                 true);
    }
    GrabImage(Wedge, 0, 0, 0);
    SetImageHandle(Wedge, 0, 0);

    // 6. Crash barrier.
    SetOrigin(0, 200);
    SetColor(255, 255, 255);
    DrawRect(0, 0, 32, 256);
    GrabImage(BarrierT, 0, 200, 0);
    SetImageHandle(BarrierT, 16, 0);
    Cls();

    // 7. Gun line.
    SetOrigin(0, 0);
    SetColor(255, 0, 0);
    DrawRect(0, 1, 1024, 3);
    GrabImage(Spike, 0, 0, 0);
    SetImageHandle(Spike, 0, 2);
    Cls();

    // 8. Underside line; its handle follows the zoom step.
    SetLineWidth(2);
    SetOrigin(60, 160);
    SetColor(255, 0, 0);
    DrawLine(16, 32, 155, 45, true);
    DrawLine(155, 45, 175, 45, true);
    DrawLine(175, 45, 225, 40, true);
    GrabImage(Skid, 60, 191, 0);

    // 9. Smoke puff.
    SetColor(255, 255, 255);
    SetLineWidth(1);
    SetOrigin(100, 0);
    DrawOval(0, 0, 128, 128);
    GrabImage(Smoke, 100, 0, 0);

    // 10. The textures of every picture and glyph a flight draws, made now: made on first
    // draw, they would hold up the frame that first shows them (the menu, a new course).
    std::vector<Image*> pictures = {
        NavPlane, NavPlTop, Hooks,    UnderG,  Wedge,   Waves,      Needle,   Surface, Smoke,
        TAIL_S,   FroWheel, BakWheel, Instru,  InstruW, Options,    Missions, Control, Tormeg,
        PalmTree, AirPlane, Volcano,  Balloon, Carrier, BattleShip, XYdspLH,  XYdspLF, XYdspSH,
        XYdspSF,  XYdspAH,  XYdspAF,  Bullet,  Bullets, BOMB,       WindAW,   Cloudy,  PropAnim};
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    const std::vector<Image*> glyphs = GlyphImages(font14, printable);
    pictures.insert(pictures.end(), glyphs.begin(), glyphs.end());
    PrepareImages(pictures);
}
