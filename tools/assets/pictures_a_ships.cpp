// The aircraft carrier (side view, eight slices) and the battleship (bow-on).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assets/common.h"

namespace {

void Rect(cairo_t* cr, double x, double y, double w, double h, int r, int g, int b) {
    cairo_rectangle(cr, x, y, w, h);
    SetRgb(cr, r, g, b);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, double x0, double y0, double x1, double y1, double width, int r, int g,
            int b) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    SetRgb(cr, r, g, b);
    cairo_stroke(cr);
}

// ---- Carrier: stern left, bow right, waterline on row 156, deck edge from row 101 to 97. ----

constexpr int kWaterline = 156;

// Top row of the flight deck at column c.
int DeckTop(int c) {
    return 101 - static_cast<int>(std::lround(4.0 * std::min(c, 700) / 700.0));
}

void DrawCarrier(cairo_t* cr) {
    // Underwater hull: dark red below the boot-top.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, kWaterline - 2);
    cairo_line_to(cr, 776, kWaterline - 2);
    cairo_curve_to(cr, 772, 168, 760, 178, 736, 179.5);
    cairo_line_to(cr, 60, 179.5);
    cairo_curve_to(cr, 44, 176, 34, 166, 30, kWaterline - 2);
    cairo_close_path(cr);
    SetLinear(cr, 0, 154, 0, 180, {{0, 150, 52, 44}, {1, 96, 30, 28}});
    cairo_fill(cr);

    // Hull side from the hangar deck down to the waterline; stern overhang, raked bow.
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 104);
    cairo_line_to(cr, 792, 100);
    cairo_curve_to(cr, 800, 100, 804, 101, 806, 102);
    cairo_curve_to(cr, 796, 120, 784, 140, 777, kWaterline + 1);
    cairo_line_to(cr, 28, kWaterline + 1);
    cairo_curve_to(cr, 20, 140, 12, 122, 6, 104);
    cairo_close_path(cr);
    SetLinear(cr, 0, 100, 0, 157, {{0, 150, 154, 160}, {0.35, 132, 136, 142}, {1, 98, 102, 110}});
    cairo_fill(cr);
    // Boot-top stripe on the waterline.
    cairo_new_path(cr);
    cairo_move_to(cr, 28, kWaterline - 2);
    cairo_line_to(cr, 777, kWaterline - 2);
    cairo_line_to(cr, 777, kWaterline + 1);
    cairo_line_to(cr, 28, kWaterline + 1);
    cairo_close_path(cr);
    SetRgb(cr, 34, 36, 40);
    cairo_fill(cr);

    // Hangar gallery: open bays, shadowed, with sliding doors half drawn.
    for (int bay = 0; bay < 11; ++bay) {
        const double x = 60 + bay * 62;
        if (x > 700) break;
        Rect(cr, x, 108, 44, 16, 58, 62, 70);
        Rect(cr, x + 30, 108, 14, 16, 120, 124, 130);
        Stroke(cr, x, 108, x + 44, 108, 1, 90, 94, 100);
    }
    // Portholes and a strake along the hull.
    for (int x = 40; x < 760; x += 9) {
        cairo_arc(cr, x, 134, 1.1, 0, 2 * M_PI);
        SetRgb(cr, 60, 62, 70);
        cairo_fill(cr);
    }
    Stroke(cr, 20, 128.5, 786, 128.5, 1, 112, 116, 122);
    Stroke(cr, 26, 144.5, 780, 144.5, 1, 110, 114, 120);
    // Anchor at the bow.
    Rect(cr, 752, 112, 8, 6, 60, 62, 68);

    // Sponsons with anti-aircraft guns hanging below the deck edge, and boats.
    for (int i = 0; i < 7; ++i) {
        const double x = 40 + i * 112;
        if (x > 740) break;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 104);
        cairo_line_to(cr, x + 30, 104);
        cairo_line_to(cr, x + 24, 113);
        cairo_line_to(cr, x + 6, 113);
        cairo_close_path(cr);
        SetRgb(cr, 112, 116, 124);
        cairo_fill(cr);
        Stroke(cr, x + 10, 106, x + 22, 101, 1.2, 70, 72, 80);
        Stroke(cr, x + 16, 106, x + 28, 101, 1.2, 70, 72, 80);
    }
    for (double x : {214.0, 452.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 125);
        cairo_line_to(cr, x + 30, 125);
        cairo_curve_to(cr, x + 28, 130, x + 24, 131, x + 20, 131);
        cairo_line_to(cr, x + 8, 131);
        cairo_curve_to(cr, x + 4, 131, x + 2, 130, x, 125);
        SetRgb(cr, 196, 192, 180);
        cairo_fill(cr);
    }

    // Flight deck: a dark edge under a lighter lip, upper edge row 101 at the stern, 97 ahead.
    cairo_new_path(cr);
    for (int c = 0; c <= 806; ++c) cairo_line_to(cr, c, DeckTop(c));
    cairo_line_to(cr, 806, DeckTop(806) + 6);
    cairo_line_to(cr, 0, DeckTop(0) + 6);
    cairo_close_path(cr);
    SetLinear(cr, 0, 96, 0, 108, {{0, 178, 176, 170}, {0.3, 120, 118, 114}, {1, 84, 86, 92}});
    cairo_fill(cr);
    // Supports under the deck overhangs.
    Stroke(cr, 2, 107, 18, 126, 2, 96, 98, 104);
    Stroke(cr, 798, 103, 790, 118, 2, 96, 98, 104);

    // Island, columns 329 to 568.
    const int base = DeckTop(450);
    // Aft 5-inch gun mounts (twin) and a crane post.
    Rect(cr, 329, base - 14, 4, 14, 118, 122, 128);
    for (double x : {356.0, 520.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, base);
        cairo_line_to(cr, x + 2, base - 9);
        cairo_curve_to(cr, x + 6, base - 13, x + 22, base - 13, x + 28, base - 9);
        cairo_line_to(cr, x + 30, base);
        cairo_close_path(cr);
        SetLinear(cr, 0, base - 13, 0, base, {{0, 170, 174, 180}, {1, 112, 116, 122}});
        cairo_fill(cr);
        const double dir = x < 450 ? -1 : 1;
        const double mx = x < 450 ? x + 2 : x + 28;
        Stroke(cr, mx, base - 8, mx + dir * 14, base - 11, 1.5, 80, 84, 90);
        Stroke(cr, mx, base - 5, mx + dir * 14, base - 8, 1.5, 80, 84, 90);
    }
    // Main island block, stepped bridge levels.
    cairo_new_path(cr);
    cairo_move_to(cr, 384, base);
    cairo_line_to(cr, 384, 64);
    cairo_line_to(cr, 402, 64);
    cairo_line_to(cr, 402, 50);
    cairo_line_to(cr, 496, 50);
    cairo_line_to(cr, 496, 58);
    cairo_line_to(cr, 500, 58);
    cairo_line_to(cr, 504, 72);
    cairo_line_to(cr, 518, 72);
    cairo_line_to(cr, 518, base);
    cairo_close_path(cr);
    SetLinear(cr, 0, 50, 0, 100, {{0, 176, 180, 186}, {0.5, 150, 154, 160}, {1, 118, 122, 128}});
    cairo_fill(cr);
    // Bridge windows and deck lines.
    Rect(cr, 404, 55, 64, 3, 44, 50, 62);
    Rect(cr, 386, 68, 114, 2.5, 50, 56, 66);
    for (double y : {63.5, 76.5, 86.5}) Stroke(cr, 384, y, 518, y, 1, 120, 124, 130);
    for (int x = 392; x < 516; x += 10) Rect(cr, x, 80, 4, 3, 70, 76, 86);
    // Funnel: a big raked stack with a dark cap.
    cairo_new_path(cr);
    cairo_move_to(cr, 438, 50);
    cairo_line_to(cr, 428, 18);
    cairo_line_to(cr, 484, 18);
    cairo_line_to(cr, 494, 50);
    cairo_close_path(cr);
    SetLinear(cr, 426, 0, 490, 0, {{0, 128, 132, 138}, {0.4, 170, 174, 180}, {1, 116, 120, 126}});
    cairo_fill(cr);
    Rect(cr, 427, 14, 58, 5, 40, 42, 46);
    for (double y : {28.0, 38.0})
        Stroke(cr, 432 + (y - 18) * 0.3, y, 486 + (y - 18) * 0.25, y, 1, 110, 114, 120);
    // Tripod mast to row 0 with yardarm and radar.
    Stroke(cr, 414, 50, 414, 0, 2.2, 96, 100, 106);
    Stroke(cr, 406, 50, 413, 14, 1.4, 96, 100, 106);
    Stroke(cr, 422, 50, 415, 14, 1.4, 96, 100, 106);
    Stroke(cr, 400, 9, 428, 9, 1.4, 96, 100, 106);
    // Search radar: a grid antenna on the mast.
    cairo_rectangle(cr, 403, 17, 22, 9);
    SetRgb(cr, 120, 124, 130);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (double x = 407; x < 424; x += 4) Stroke(cr, x, 17, x, 26, 0.6, 120, 124, 130);
    Stroke(cr, 403, 21.5, 425, 21.5, 0.6, 120, 124, 130);
    // Pole mast aft with a flag line; fire-control director on the bridge.
    Stroke(cr, 510, 72, 510, 30, 1.4, 100, 104, 110);
    Stroke(cr, 510, 30, 566, base - 2, 0.7, 110, 114, 120);
    Rect(cr, 440, 40, 18, 10, 140, 144, 150);
    Stroke(cr, 452, 44, 470, 40, 1.2, 90, 94, 100);
    // Forward 5-inch mount at the island's foot and a searchlight platform.
    Rect(cr, 544, base - 6, 24, 6, 128, 132, 138);
    cairo_arc(cr, 562, base - 10, 3.5, 0, 2 * M_PI);
    SetRgb(cr, 150, 154, 160);
    cairo_fill(cr);

    // Arresting-cable marks on the deck, 2 x 3 pixels of dark red.
    for (int c : {68, 161, 250, 337}) {
        cairo_rectangle(cr, c, DeckTop(c) - 3, 2, 3);
        SetRgb(cr, 128, 0, 0);
        cairo_fill(cr);
    }
}

RGBAImage Carrier() {
    cairo_surface_t* s = NewSurface(808, 180);
    cairo_t* cr = cairo_create(s);
    DrawCarrier(cr);
    cairo_destroy(cr);
    RGBAImage img = FromCairo(s);
    cairo_surface_destroy(s);
    HardenOnto(img, 255, 255, 255);
    // The cable marks are drawn crisp, in their exact colour.
    for (int c : {68, 161, 250, 337})
        for (int dy = 1; dy <= 3; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                uint8_t* p = img.at(c + dx, DeckTop(c) - dy);
                p[0] = 128;
                p[1] = p[2] = 0;
            }
    return img;
}

// ---- Battleship bow-on: masthead on row 0, keel on row 473, waterline row 450. ----

void DrawBattleship(cairo_t* cr) {
    const double cx = 141;
    auto mirrorPoly = [&](std::initializer_list<std::pair<double, double>> leftHalf) {
        // Points given on the left half from top to bottom; the right half mirrors them.
        cairo_new_path(cr);
        for (auto& p : leftHalf) cairo_line_to(cr, p.first, p.second);
        std::vector<std::pair<double, double>> pts(leftHalf);
        for (auto it = pts.rbegin(); it != pts.rend(); ++it)
            cairo_line_to(cr, 2 * cx - it->first, it->second);
        cairo_close_path(cr);
    };
    // Light from the upper left: left faces lighter.
    auto sideShade = [&](double x0, double x1, int light, int dark) {
        SetLinear(cr, x0, 0, x1, 0,
                  {{0, light, light, light + 6},
                   {0.5, (light + dark) / 2, (light + dark) / 2, (light + dark) / 2 + 6},
                   {1, dark, dark, dark + 6}});
    };

    // Mast and yard, behind everything.
    Stroke(cr, cx, 0, cx, 70, 3, 92, 96, 104);
    Stroke(cr, cx - 46, 16, cx + 46, 16, 2.5, 92, 96, 104);
    Stroke(cr, cx - 30, 30, cx + 30, 30, 2, 92, 96, 104);
    Stroke(cr, cx - 46, 17, cx - 60, 70, 0.8, 110, 114, 120);
    Stroke(cr, cx + 46, 17, cx + 60, 70, 0.8, 110, 114, 120);
    // Funnel peeking out behind the tower.
    mirrorPoly({{cx - 44, 120}, {cx - 48, 250}});
    sideShade(cx - 48, cx + 48, 150, 100);
    cairo_fill(cr);
    Rect(cr, cx - 44, 114, 88, 8, 46, 48, 54);

    // Hull: tumblehome sides to the deck edge, bulges at the waterline, flat bottom.
    mirrorPoly({{cx - 8, 322},
                {cx - 118, 352},
                {cx - 126, 380},
                {cx - 136, 430},
                {cx - 138, 450},
                {cx - 132, 462},
                {cx - 100, 473.5}});
    sideShade(cx - 138, cx + 138, 158, 96);
    cairo_fill(cr);
    // Underwater hull from the waterline down: purple.
    mirrorPoly({{cx - 138, 450}, {cx - 132, 462}, {cx - 100, 474}});
    SetLinear(cr, 0, 450, 0, 474, {{0, 128, 58, 138}, {1, 92, 38, 104}});
    cairo_fill(cr);
    // Boot-top line just above the sea.
    Rect(cr, 3.5, 446, 275, 3.5, 60, 62, 68);
    // Stem: the bow's edge down the middle, lit on its left face.
    mirrorPoly({{cx - 3, 318}, {cx - 5, 449.5}});
    SetRgb(cr, 176, 180, 188);
    cairo_fill(cr);
    Stroke(cr, cx + 1.5, 320, cx + 1.5, 449.5, 2, 98, 102, 110);
    // Hawse pipes with anchors.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 24, 352, 5, 0, 2 * M_PI);
        SetRgb(cr, 50, 52, 58);
        cairo_fill(cr);
        Rect(cr, cx + side * 24 - 3, 356, 6, 12, 70, 72, 78);
    }
    // Casemates of the secondary guns along both sides, barrels towards the viewer.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 3; ++k) {
            const double x = cx + side * (70 + k * 18);
            const double y = 378 + k * 10;
            cairo_arc(cr, x, y, 5.5, 0, 2 * M_PI);
            SetRgb(cr, 80, 84, 92);
            cairo_fill(cr);
            cairo_arc(cr, x, y, 2.8, 0, 2 * M_PI);
            SetRgb(cr, 30, 32, 36);
            cairo_fill(cr);
        }
    }
    // Portholes row.
    for (double x = 30; x < 252; x += 10) {
        if (std::abs(x - cx) < 12) continue;
        cairo_arc(cr, x, 410 + std::abs(x - cx) * 0.08, 1.4, 0, 2 * M_PI);
        SetRgb(cr, 62, 64, 72);
        cairo_fill(cr);
    }

    // Deckhouse behind the forecastle, carrying the cranes and anti-aircraft guns.
    mirrorPoly({{cx - 112, 296}, {cx - 112, 346}});
    sideShade(cx - 112, cx + 112, 150, 100);
    cairo_fill(cr);
    Stroke(cr, cx - 114, 296, cx + 114, 296, 2, 186, 190, 196);
    for (double x = cx - 104; x < cx + 104; x += 12) Rect(cr, x, 312, 5, 4, 62, 66, 76);
    // Superstructure tower: stepped pagoda from the deck to the fire-control top.
    mirrorPoly({{cx - 16, 46},
                {cx - 22, 70},
                {cx - 30, 72},
                {cx - 30, 100},
                {cx - 40, 104},
                {cx - 40, 136},
                {cx - 70, 140},
                {cx - 70, 152},
                {cx - 44, 156},
                {cx - 44, 196},
                {cx - 56, 200},
                {cx - 56, 214},
                {cx - 36, 218},
                {cx - 36, 330}});
    sideShade(cx - 70, cx + 70, 172, 112);
    cairo_fill(cr);
    // Windows and platform edges of the tower.
    for (double y : {84.0, 118.0, 146.0, 176.0, 206.0}) {
        const double half = y < 100 ? 26 : (y < 140 ? 36 : (y < 156 ? 64 : (y < 200 ? 40 : 52)));
        Rect(cr, cx - half, y - 2, 2 * half, 3, 52, 58, 70);
        Stroke(cr, cx - half - 2, y + 6.5, cx + half + 2, y + 6.5, 1, 120, 124, 132);
    }
    // Fire-control director with its rangefinder arms.
    Rect(cr, cx - 20, 48, 40, 16, 150, 154, 162);
    Stroke(cr, cx - 44, 58, cx + 44, 58, 4, 110, 114, 122);
    // Searchlights on the wings of the bridge.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 62, 144, 6, 0, 2 * M_PI);
        SetRgb(cr, 220, 222, 214);
        cairo_fill_preserve(cr);
        SetRgb(cr, 80, 84, 90);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // Cranes on both sides of the tower.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * 82;
        Stroke(cr, x - side * 10, 300, x + side * 8, 236, 2.5, 100, 104, 112);
        Stroke(cr, x + side * 8, 236, x + side * 8, 262, 0.8, 90, 94, 100);
        Rect(cr, x + side * 8 - 2, 262, 4, 4, 80, 84, 90);
    }
    // Anti-aircraft guns on the upper deck, barrels raised.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
            const double x = cx + side * (96 + k * 22);
            Rect(cr, x - 6, 300 + k * 8, 12, 10, 124, 128, 136);
            Stroke(cr, x, 302 + k * 8, x + side * 6, 284 + k * 8, 1.6, 70, 74, 80);
        }

    // Turret B (superfiring) and its barbette.
    Rect(cr, cx - 30, 262, 60, 40, 120, 124, 132);
    mirrorPoly({{cx - 38, 226}, {cx - 46, 236}, {cx - 46, 270}});
    sideShade(cx - 46, cx + 46, 176, 118);
    cairo_fill(cr);
    // Turret A on the forecastle.
    mirrorPoly({{cx - 40, 280}, {cx - 50, 292}, {cx - 50, 332}});
    sideShade(cx - 50, cx + 50, 180, 114);
    cairo_fill(cr);
    // Gun muzzles: three per turret, pointing at the viewer.
    for (int k = -1; k <= 1; ++k) {
        for (auto [y, r] : {std::pair<double, double>{248, 6.5}, {306, 7.5}}) {
            const double x = cx + k * (r * 3.6);
            cairo_arc(cr, x, y, r + 2.5, 0, 2 * M_PI);
            SetRgb(cr, 96, 100, 108);
            cairo_fill(cr);
            cairo_arc(cr, x, y, r, 0, 2 * M_PI);
            SetRgb(cr, 132, 136, 144);
            cairo_fill(cr);
            cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
            SetRgb(cr, 24, 24, 28);
            cairo_fill(cr);
        }
    }
    // Forecastle deck edge and guard rails.
    mirrorPoly({{cx - 8, 330}, {cx - 118, 350}, {cx - 118, 353}, {cx - 8, 334}});
    SetRgb(cr, 200, 202, 206);
    cairo_fill(cr);
    for (double x = 28; x < 256; x += 8)
        Stroke(cr, x, 344 - std::abs(x - cx) * 0.02, x, 349, 0.7, 110, 114, 120);
}

RGBAImage Battleship() {
    RGBAImage img = Render(282, 474, DrawBattleship);
    BleedTransparent(img);
    return img;
}

}  // namespace

void MakeShips(const std::string& dir) {
    WritePng(dir + "/Carrier.png", Carrier(), PngKind::RGB);
    WritePng(dir + "/BattleShip2.png", Battleship(), PngKind::RGBA);
}
