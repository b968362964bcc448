// The images start-up creates or loads, with their flags, handles and mask colours.
#include "game/images.h"

#include <string>

#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

// Every pointer here starts null and is set only by CreateBlankImages, LoadStartupPictures or
// LoadFlightPictures, so each of those must run before its images are used.
Image* NavPlane = nullptr;
Image* NavPlTop = nullptr;
Image* Hooks = nullptr;
Image* Skid = nullptr;
Image* UnderG = nullptr;
Image* Wedge = nullptr;
Image* Waves = nullptr;
Image* Needle = nullptr;
Image* Surface = nullptr;
Image* BarrierT = nullptr;
Image* BarrierB = nullptr;
Image* Smoke = nullptr;
Image* Spike = nullptr;

Image* WING = nullptr;
Image* WING2 = nullptr;
Image* WING2B = nullptr;
Image* WING_S = nullptr;
Image* WING2_S = nullptr;
Image* TAIL = nullptr;
Image* TAIL_S = nullptr;
Image* BODY = nullptr;
Image* BODY_S = nullptr;
Image* REAR = nullptr;
Image* REAR_S = nullptr;
Image* RUDR_S = nullptr;
Image* CANO = nullptr;
Image* CANO_S = nullptr;
Image* ENGN = nullptr;
Image* ENGN_S = nullptr;

Image* FroWheel = nullptr;
Image* BakWheel = nullptr;
Image* Instru = nullptr;
Image* InstruW = nullptr;
Image* Options = nullptr;
Image* Missions = nullptr;
Image* Control = nullptr;
Pixmap* Title = nullptr;
Image* Tormeg = nullptr;
Image* PalmTree = nullptr;
Image* AirPlane = nullptr;
Image* Volcano = nullptr;
Image* Balloon = nullptr;
Image* Carrier = nullptr;
Image* BattleShip = nullptr;
Image* XYdspLH = nullptr;
Image* XYdspLF = nullptr;
Image* XYdspSH = nullptr;
Image* XYdspSF = nullptr;
Image* XYdspAH = nullptr;
Image* XYdspAF = nullptr;

Image* Bullet = nullptr;
Image* Bullets = nullptr;
Image* BOMB = nullptr;
Image* WindAW = nullptr;
Image* Cloudy = nullptr;
Image* PropAnim = nullptr;

namespace {

// The path is turned into an embedded-file URL by EmbeddedUrl. Flags default to -1 and are passed
// on unchanged to LoadImage.
Image* Load(const char* name, int flags = -1) {
    return LoadImage(EmbeddedUrl(name), flags);
}

// The picture is cut into count cells of cellW x cellH, starting at cell 0. Cells are later drawn
// by frame number: PaintPlane steps PropAnim's frame through 0 to 7 for its eight cells.
Image* LoadStrip(const char* name, int cellW, int cellH, int count, int flags = -1) {
    return LoadAnimImage(EmbeddedUrl(name), cellW, cellH, 0, count, flags);
}

}  // namespace

void CreateBlankImages() {
    // Each blank image has one frame except Surface, which has six cells of 34 x 12.
    NavPlane = CreateImage(512, 124, 1, -1);
    NavPlTop = CreateImage(512, 456, 1, -1);
    Hooks = CreateImage(16, 16, 1, -1);
    Skid = CreateImage(225, 16, 1, -1);
    UnderG = CreateImage(32, 1440, 1, -1);
    Wedge = CreateImage(1024, 254, 1, -1);
    Waves = CreateImage(32, 256, 1, -1);
    Needle = CreateImage(128, 20, 1, -1);
    Surface = CreateImage(34, 12, 6, -1);
    BarrierT = CreateImage(32, 256, 1, -1);
    BarrierB = CreateImage(32, 256, 1, -1);
    Smoke = CreateImage(128, 128, 1, -1);
    Spike = CreateImage(1024, 4, 1, -1);
}

void LoadStartupPictures() {
    // Black is the mask colour: only the tail profile and the black frames of the panel
    // pictures and the menu's corners lose pixels to it.
    WING = Load("Grafix/WING.png");
    WING2 = Load("Grafix/WING2.png");
    WING2B = Load("Grafix/WING2B.png");
    WING_S = Load("Grafix/WING_S.png");
    // The handle is the picture point placed at the draw position, so WING_S is drawn relative to
    // its pixel (205, 64).
    SetImageHandle(WING_S, 205, 64);
    WING2_S = Load("Grafix/WING2_S.png");
    SetImageHandle(WING2_S, 210, 46);
    TAIL = Load("Grafix/TAIL.png");
    SetImageHandle(TAIL, 27, 57);
    TAIL_S = Load("Grafix/TAIL_S.png");
    // The handle's y is 33.5, a half pixel. PaintPlane draws TAIL_S twice about this point, once
    // turned by 180 degrees.
    SetImageHandle(TAIL_S, 128, 33.5f);
    BODY = Load("Grafix/BODY.png");
    BODY_S = Load("Grafix/BODY_S.png");
    REAR = Load("Grafix/REAR.png");
    SetImageHandle(REAR, 82, 20);
    REAR_S = Load("Grafix/REAR_S.png");
    SetImageHandle(REAR_S, 114, 44);
    RUDR_S = Load("Grafix/RUDR_S.png");
    SetImageHandle(RUDR_S, 38, 44);
    CANO = Load("Grafix/CANO.png");
    CANO_S = Load("Grafix/CANO_S.png");
    ENGN = Load("Grafix/ENGN.png");
    SetImageHandle(ENGN, 23, 22);
    ENGN_S = Load("Grafix/ENGN_S.png");
    SetImageHandle(ENGN_S, 224, 44);

    FroWheel = Load("Grafix/MainHalf.png");
    BakWheel = Load("Grafix/RearHalf.png");

    Instru = Load("Grafix/Instruments.png");
    InstruW = Load("Grafix/InstruWide.png");
    Options = Load("Grafix/Options2.png");
    // Missions is a JPEG strip of six cells, each 220 x 400.
    Missions = LoadStrip("Grafix/Missions.jpg", 220, 400, 6);
    Control = Load("Grafix/Controls2.png");
    Title = LoadPixmap(EmbeddedUrl("Grafix/Title2.png"));

    // Tormeg is the only picture in this black-masked group given explicit flags: 40 cells of 50 x
    // 120. Its handle (25, 120) is the bottom middle of each cell, half of 50 across and the full
    // 120 down.
    Tormeg =
        LoadStrip("Grafix/TormegNZ.png", 50, 120, 40, MASKEDIMAGE | FILTEREDIMAGE | DYNAMICIMAGE);
    SetImageHandle(Tormeg, 25, 120);
    PalmTree = Load("Grafix/PalmTree1.png");
    SetImageHandle(PalmTree, 26, 70);

    // White from here: the white grounds of the scenery, targets and charts turn clear.
    SetMaskColor(255, 255, 255);
    AirPlane = Load("Grafix/PlaneHalf.png");
    Volcano = LoadStrip("Grafix/Volcano.png", 261, 252, 4);
    // The handle (131, 252) uses the full cell height of 252 and roughly half of the 261 width, so
    // each volcano frame is placed by the middle of its base.
    SetImageHandle(Volcano, 131, 252);
    Balloon = Load("Grafix/Balloon.png");
    SetImageHandle(Balloon, 128, 128);
    Carrier = LoadStrip("Grafix/Carrier.png", 101, 180, 8);
    // Carrier's handle sits at x 0, y 156 of a 180-high cell, so it is placed by its left side
    // rather than its middle.
    SetImageHandle(Carrier, 0, 156);
    BattleShip = Load("Grafix/BattleShip2.png");
    SetImageHandle(BattleShip, 141, 450);

    // The six charts take the same three flags as Tormeg.
    const int chartFlags = MASKEDIMAGE | FILTEREDIMAGE | DYNAMICIMAGE;
    XYdspLH = Load("Grafix/XYDispLH.png", chartFlags);
    XYdspLF = Load("Grafix/XYDispLF.png", chartFlags);
    XYdspSH = Load("Grafix/XYDispSH.png", chartFlags);
    XYdspSF = Load("Grafix/XYDispSF.png", chartFlags);
    XYdspAH = Load("Grafix/XYDispAH.png", chartFlags);
    XYdspAF = Load("Grafix/XYDispAF.png", chartFlags);
}

void LoadFlightPictures() {
    Bullet = Load("Grafix/Bullet.png");
    SetImageHandle(Bullet, 218, 16);
    Bullets = Load("Grafix/Bullets.png");
    SetImageHandle(Bullets, 0, 14);
    BOMB = Load("Grafix/BOMB.png");
    SetImageHandle(BOMB, 108, 32);
    WindAW = Load("Grafix/WindArrow.png");
    Cloudy = LoadStrip("Grafix/Cloud.png", 256, 256, 4);
    PropAnim = LoadStrip("Grafix/PropAnim8.png", 80, 320, 8);
    // A handle x of -226 puts each propeller cell 226 picture pixels to the right of the draw
    // point, before scaling. The y of 160 is half the 320-pixel cell height.
    SetImageHandle(PropAnim, -226, 160);
    // This must come after the six loads above, which still take white as the mask colour. Moving
    // it earlier would make their black pixels clear instead of their white ones.
    SetMaskColor(0, 0, 0);

    // The big pictures that are only drawn, never tested for collisions: while a display
    // shows them, their pixels are kept in its textures alone.
    for (Image* image :
         {Instru, InstruW, Options, Missions, Control, Cloudy, Tormeg, Volcano, Carrier, Balloon,
          PropAnim, XYdspLH, XYdspLF, XYdspSH, XYdspSF, XYdspAH, XYdspAF})
        KeepPixelsInTextures(image);
}
