// Small pictures: the wheels, the gun bullet, the tracer burst, the bomb, the wind arrow and
// the propeller animation.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assets/common.h"

namespace {

void Disc(cairo_t* cr, double x, double y, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// A wheel: dark tyre, light hub with a cross whose turning shows.
RGBAImage Wheel(int size, double tyre, double hub) {
    return Render(size, size, [&](cairo_t* cr) {
        const double c = size / 2.0;
        Disc(cr, c, c, tyre);
        SetRadial(cr, c - tyre * 0.3, c - tyre * 0.3, tyre * 0.2, c, c, tyre,
                  {{0, 78, 78, 82}, {0.7, 50, 50, 54}, {1, 30, 30, 34}});
        cairo_fill(cr);
        Disc(cr, c, c, hub + std::max(0.6, tyre * 0.08));
        SetRgb(cr, 96, 96, 100);
        cairo_fill(cr);
        Disc(cr, c, c, hub);
        SetRadial(cr, c - hub * 0.4, c - hub * 0.4, 0, c, c, hub,
                  {{0, 226, 226, 230}, {1, 170, 170, 176}});
        cairo_fill(cr);
        // Cross on the hub.
        SetRgb(cr, 246, 246, 246);
        cairo_set_line_width(cr, std::max(1.0, hub * 0.28));
        cairo_move_to(cr, c - hub * 0.9, c);
        cairo_line_to(cr, c + hub * 0.9, c);
        cairo_move_to(cr, c, c - hub * 0.9);
        cairo_line_to(cr, c, c + hub * 0.9);
        cairo_stroke(cr);
        Disc(cr, c, c, std::max(0.8, hub * 0.25));
        SetRgb(cr, 70, 70, 76);
        cairo_fill(cr);
    });
}

// One gun bullet: silver head at the right (tip at 246), a band darkening to black behind it,
// and a red tracer tapering off to a pink line at the left (x 12).
RGBAImage BulletPicture() {
    return Render(250, 32, [](cairo_t* cr) {
        // Tracer streak 12..148, full height at its right end.
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 15.5);
        cairo_curve_to(cr, 60, 14.5, 110, 10, 148, 8);
        cairo_line_to(cr, 148, 24);
        cairo_curve_to(cr, 110, 22, 60, 17.5, 12, 16.5);
        cairo_close_path(cr);
        SetLinear(cr, 12, 0, 148, 0,
                  {{0, 255, 150, 170, 0.9}, {0.35, 246, 90, 90}, {1, 222, 26, 20}});
        cairo_fill(cr);
        // Glowing band, red to black towards the head.
        cairo_rectangle(cr, 147.5, 8, 44.5, 16);
        SetLinear(cr, 148, 0, 192, 0, {{0, 222, 26, 20}, {0.6, 120, 10, 8}, {1, 12, 2, 2}});
        cairo_fill(cr);
        // Bullet head: cylinder then ogive to the tip.
        cairo_new_path(cr);
        cairo_move_to(cr, 191.5, 8);
        cairo_line_to(cr, 222, 8);
        cairo_curve_to(cr, 236, 9, 244, 13, 246.5, 16);
        cairo_curve_to(cr, 244, 19, 236, 23, 222, 24);
        cairo_line_to(cr, 191.5, 24);
        cairo_close_path(cr);
        SetLinear(
            cr, 0, 8, 0, 24,
            {{0, 170, 172, 178}, {0.3, 244, 244, 246}, {0.6, 190, 192, 198}, {1, 110, 112, 118}});
        cairo_fill(cr);
        cairo_rectangle(cr, 196, 8, 2, 16);
        SetRgb(cr, 120, 110, 90);
        cairo_fill(cr);
    });
}

// Ten tracer dashes in a 2048 x 4 strip, red at the left end darkening to black at the head.
RGBAImage TracerStrip() {
    RGBAImage img;
    img.w = 2048;
    img.h = 4;
    img.px.assign(2048 * 4 * 4, 255);
    const int starts[10] = {51, 256, 461, 665, 870, 1075, 1280, 1485, 1689, 1894};
    for (int i = 0; i < 10; ++i) {
        const int len = i % 2 == 0 ? 154 : 153;
        for (int k = 0; k < len; ++k) {
            const double t = static_cast<double>(k) / (len - 1);
            // Bright red, deepening, then black for the head.
            const double fade =
                t < 0.7 ? 1.0 - 0.5 * t / 0.7 : std::max(0.0, 0.5 * (1 - (t - 0.7) / 0.25));
            for (int y = 0; y < 4; ++y) {
                const double glow = (y == 1 || y == 2) ? 1.0 : 0.82;
                uint8_t* p = img.at(starts[i] + k, y);
                p[0] = static_cast<uint8_t>(std::lround(236 * fade * glow / 8) * 8);
                p[1] = static_cast<uint8_t>(std::lround(36 * fade * glow / 4) * 4);
                p[2] = static_cast<uint8_t>(std::lround(24 * fade * glow / 4) * 4);
            }
        }
    }
    return img;
}

// A bomb pointing right: box tail fins from x 41, blunt nose tip at 213, axis on row 31.5.
RGBAImage BombPicture() {
    RGBAImage img = Render(256, 64, [](cairo_t* cr) {
        const double ay = 31.5;
        auto outline = [&]() {
            SetRgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        };
        // Fins (upper and lower seen side-on, the middle pair edge-on) and the box ring.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, 42, ay);
            cairo_line_to(cr, 42, ay + side * 20.5);
            cairo_line_to(cr, 62, ay + side * 20.5);
            cairo_line_to(cr, 92, ay + side * 9);
            cairo_line_to(cr, 92, ay);
            cairo_close_path(cr);
            SetLinear(cr, 0, ay - 21, 0, ay + 21, {{0, 190, 192, 190}, {1, 120, 122, 120}});
            cairo_fill_preserve(cr);
            outline();
        }
        cairo_rectangle(cr, 42, ay - 3, 30, 6);
        SetRgb(cr, 150, 152, 150);
        cairo_fill_preserve(cr);
        outline();
        // Body: tail cone, cylinder and a blunt rounded nose.
        cairo_new_path(cr);
        cairo_move_to(cr, 64, ay - 5);
        cairo_curve_to(cr, 80, ay - 8, 92, ay - 13, 110, ay - 13.5);
        cairo_line_to(cr, 182, ay - 13.5);
        cairo_curve_to(cr, 204, ay - 13.5, 212.5, ay - 6, 212.5, ay);
        cairo_curve_to(cr, 212.5, ay + 6, 204, ay + 13.5, 182, ay + 13.5);
        cairo_line_to(cr, 110, ay + 13.5);
        cairo_curve_to(cr, 92, ay + 13, 80, ay + 8, 64, ay + 5);
        cairo_close_path(cr);
        SetLinear(
            cr, 0, ay - 14, 0, ay + 14,
            {{0, 150, 154, 150}, {0.28, 222, 224, 220}, {0.6, 164, 168, 164}, {1, 96, 100, 96}});
        cairo_fill_preserve(cr);
        outline();
        // Bands, fuse and the suspension lug at the hanging point.
        for (double x : {118.0, 170.0}) {
            cairo_move_to(cr, x, ay - 13.5);
            cairo_line_to(cr, x, ay + 13.5);
            SetRgb(cr, 90, 92, 90);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_rectangle(cr, 104, ay - 18, 8, 5);
        SetRgb(cr, 130, 132, 130);
        cairo_fill_preserve(cr);
        outline();
        cairo_rectangle(cr, 206, ay - 3, 6, 6);
        SetRgb(cr, 110, 100, 60);
        cairo_fill(cr);
    });
    HardenOnto(img, 255, 255, 255, 96);
    // The outline stays pure black; the harden step nudged it to 1.
    for (size_t i = 0; i < img.px.size(); i += 4)
        if (img.px[i] == 1 && img.px[i + 1] == 1 && img.px[i + 2] == 1)
            img.px[i] = img.px[i + 1] = img.px[i + 2] = 0;
    QuantizeTo(img, 256);
    return img;
}

// A blue outlined arrow pointing left, lines 2 pixels wide.
RGBAImage WindArrowPicture() {
    RGBAImage img = Render(60, 40, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 20);
        cairo_line_to(cr, 29, 6);
        cairo_line_to(cr, 29, 14);
        cairo_line_to(cr, 50, 14);
        cairo_line_to(cr, 50, 26);
        cairo_line_to(cr, 29, 26);
        cairo_line_to(cr, 29, 34);
        cairo_close_path(cr);
        SetRgb(cr, 0, 0, 238);
        cairo_set_line_width(cr, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
        cairo_stroke(cr);
    });
    return img;
}

// Propeller seen from the side: spinner across the middle, blades along x = 40. Cells 0..4
// shrink the blades from full length to edge-on, cells 5..7 repeat 3, 2, 1; cell 8 is blank.
RGBAImage PropellerStrip() {
    RGBAImage img = Render(720, 320, [](cairo_t* cr) {
        const int lengths[5] = {138, 127, 98, 54, 0};
        for (int cell = 0; cell < 8; ++cell) {
            const int k = cell <= 4 ? cell : 8 - cell;
            const double len = lengths[k];
            const double cx = cell * 80 + 40, cy = 160;
            // Apparent chord of a blade at this angle.
            const double chord = 9 + 6 * std::cos(k * M_PI / 8);
            for (int side = -1; side <= 1; side += 2) {
                if (len <= 0) break;
                // Tips reach rows 22 and 296 at full length.
                const double reach = side < 0 ? len * 139 / 138 : len * 137.5 / 138;
                auto at = [&](double t) { return cy + side * (18 + (reach - 18) * t); };
                cairo_new_path(cr);
                cairo_move_to(cr, cx - chord * 0.45, at(0));
                cairo_curve_to(cr, cx - chord * 0.6, at(0.4), cx - chord * 0.55, at(0.8),
                               cx - chord * 0.35, at(0.97));
                cairo_curve_to(cr, cx - chord * 0.1, at(1.0), cx + chord * 0.2, at(1.0),
                               cx + chord * 0.4, at(0.97));
                cairo_curve_to(cr, cx + chord * 0.55, at(0.8), cx + chord * 0.6, at(0.4),
                               cx + chord * 0.45, at(0));
                cairo_close_path(cr);
                SetLinear(cr, cx - chord * 0.6, 0, cx + chord * 0.6, 0,
                          {{0, 44, 40, 38}, {0.4, 92, 86, 80}, {0.7, 70, 66, 62}, {1, 40, 38, 36}});
                cairo_fill(cr);
                // Yellow tip.
                cairo_save(cr);
                cairo_new_path(cr);
                if (side < 0)
                    cairo_rectangle(cr, cx - 20, at(1.0) - 2, 40, std::max(4.0, len * 0.1) + 2);
                else
                    cairo_rectangle(cr, cx - 20, at(1.0) - std::max(4.0, len * 0.1), 40,
                                    std::max(4.0, len * 0.1) + 2);
                cairo_clip(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, cx - chord * 0.55, at(0.8));
                cairo_curve_to(cr, cx - chord * 0.55, at(0.85), cx - chord * 0.35, at(0.97),
                               cx - chord * 0.35, at(0.97));
                cairo_curve_to(cr, cx - chord * 0.1, at(1.0), cx + chord * 0.2, at(1.0),
                               cx + chord * 0.4, at(0.97));
                cairo_line_to(cr, cx + chord * 0.6, at(0.8));
                cairo_close_path(cr);
                SetRgb(cr, 232, 190, 40);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            // Spinner: a cone pointing right, rows 137..181.
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 16, cy - 23);
            cairo_line_to(cr, cx - 2, cy - 23);
            cairo_curve_to(cr, cx + 12, cy - 21, cx + 22, cy - 8, cx + 24, cy - 0.5);
            cairo_curve_to(cr, cx + 22, cy + 7, cx + 12, cy + 20, cx - 2, cy + 22);
            cairo_line_to(cr, cx - 16, cy + 22);
            cairo_close_path(cr);
            SetLinear(
                cr, 0, cy - 22, 0, cy + 22,
                {{0, 150, 152, 158}, {0.3, 236, 236, 240}, {0.6, 170, 172, 178}, {1, 84, 86, 92}});
            cairo_fill(cr);
            cairo_rectangle(cr, cx - 16, cy - 23, 3, 45);
            SetRgb(cr, 96, 98, 104);
            cairo_fill(cr);
        }
    });
    HardenOnto(img, 255, 255, 255);
    return img;
}

}  // namespace

void MakeSmallPictures(const std::string& dir) {
    RGBAImage mainWheel = Wheel(32, 15, 7);
    BleedTransparent(mainWheel);
    WritePng(dir + "/MainHalf.png", mainWheel, PngKind::RGBA);
    RGBAImage tailWheel = Wheel(12, 6, 2.6);
    BleedTransparent(tailWheel);
    WritePng(dir + "/RearHalf.png", tailWheel, PngKind::RGBA);

    RGBAImage bullet = BulletPicture();
    BleedTransparent(bullet);
    WritePng(dir + "/Bullet.png", bullet, PngKind::RGBA);
    WritePng(dir + "/Bullets.png", TracerStrip(), PngKind::Palette8);
    WritePng(dir + "/BOMB.png", BombPicture(), PngKind::Palette8);
    RGBAImage arrow = WindArrowPicture();
    QuantizeTo(arrow, 256);
    WritePng(dir + "/WindArrow.png", arrow, PngKind::Palette8);
    WritePng(dir + "/PropAnim8.png", PropellerStrip(), PngKind::RGB);
}
