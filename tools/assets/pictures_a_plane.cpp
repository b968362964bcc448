// The player's plane parts (top and side views, light greys that the designer's colours tint)
// and the other aircraft's picture.
#include <cmath>
#include <functional>
#include <string>

#include "tools/assets/common.h"

namespace {

using Profile = std::function<double(double)>;

// Closed outline between a top and a bottom curve, from x0 to x1.
void ProfilePath(cairo_t* cr, double x0, double x1, const Profile& top, const Profile& bottom,
                 int steps = 80) {
    // Starts a fresh path so the outline never joins a path left by earlier drawing. After
    // cairo_new_path the first cairo_line_to has no current point and acts as a move. The top
    // curve is traced left to right and the bottom right to left, so the polygon closes without
    // crossing itself. Each side gets steps + 1 samples; for 3..117 with 80 steps they fall every
    // 1.425 columns.
    cairo_new_path(cr);
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        cairo_line_to(cr, x, top(x));
    }
    // Walking back from x1 to x0 ends at bottom(x0), so cairo_close_path adds the left edge up to
    // top(x0).
    for (int i = steps; i >= 0; --i) {
        const double x = x0 + (x1 - x0) * i / steps;
        cairo_line_to(cr, x, bottom(x));
    }
    cairo_close_path(cr);
}

// Round body shading across y0..y1: highlight a third of the way down, darker below.
void CylinderShade(cairo_t* cr, double y0, double y1, int light = 246, int mid = 214,
                   int dark = 158) {
    // Sets only the source, as a vertical gradient: x is fixed at 0, so colour depends on y alone
    // and the caller still has to fill. With the defaults the stops are 202 at y0, 246 at 30 %,
    // 214 at 55 % and 158 at y1. For 29..63 the highlight falls on row 39.2.
    SetLinear(cr, 0, y0, 0, y1,
              {{0.0, mid - 12, mid - 12, mid - 12},
               {0.3, light, light, light},
               {0.55, mid, mid, mid},
               {1.0, dark, dark, dark}});
}

// Top-view body shading: light along the centre line, darker at both sides.
void WidthShade(cairo_t* cr, double y0, double y1, int light = 246, int dark = 170) {
    // Sets a vertical gradient with the lightest band just above and below the middle. With the
    // defaults over rows 2..37 the values are 170 at row 2, 246 at row 16.7, 240 at row 22.3 and
    // 160 at row 37. The light band brackets the centre line on row 19.5, and the lower side ends
    // 10 darker than the upper.
    SetLinear(cr, 0, y0, 0, y1,
              {{0.0, dark, dark, dark},
               {0.42, light, light, light},
               {0.58, light - 6, light - 6, light - 6},
               {1.0, dark - 10, dark - 10, dark - 10}});
}

// cairo_stroke consumes the path, so callers fill with cairo_fill_preserve first and then call
// this to stroke the same outline. Round joins keep the many short segments of sampled profiles
// from forming spikes at sharp turns.
void Outline(cairo_t* cr, double width = 1.0, int grey = 118) {
    SetRgb(cr, grey, grey, grey);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// cairo_move_to adds a subpath rather than replacing the path. The path must therefore be empty,
// for example after a fill or stroke, or earlier shapes would be stroked again with this grey.
void Line(cairo_t* cr, double x0, double y0, double x1, double y1, int grey, double width = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetRgb(cr, grey, grey, grey);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Transparent pixels take neighbouring colours before the RGBA file is written, so filtering the
// part's soft edges does not pull in black.
void SavePart(const std::string& dir, const std::string& name, RGBAImage img) {
    BleedTransparent(img);
    WritePng(dir + "/" + name, img, PngKind::RGBA);
}

// ---- Side views: the four 300 x 88 pictures share one frame, centre line on row 44. ----

// Rear fuselage outline in the shared frame (joint at column 114, front edge 116).
double RearTop(double c) {
    // At the front edge (c = 116) the power term is 0 and the top sits on row 29, level with the
    // body's top. At c = 3 the term is 1 and the top is on row 36. std::max keeps pow from getting
    // a negative base past column 116, where a fractional exponent would give NaN.
    return 29.0 + 7.0 * std::pow(std::max(0.0, (116 - c) / 113.0), 1.3);
}
double RearBottom(double c) {
    // Rises from row 63 at c = 116 to row 46 at c = 3. With RearTop this leaves the tail end 10
    // rows tall. The exponent 0.9 keeps the rise close to linear.
    return 63.0 - 17.0 * std::pow(std::max(0.0, (116 - c) / 113.0), 0.9);
}

// Uses only columns 3..117 of the shared 300 x 88 frame, so the part lines up with the body,
// engine and rudder when they are placed at the same origin.
RGBAImage RearSide() {
    return Render(300, 88, [](cairo_t* cr) {
        ProfilePath(cr, 3, 117, RearTop, RearBottom);
        // Rounded tail end.
        CylinderShade(cr, 29, 63);
        // The path is kept so that Outline strokes the same shape after the fill.
        cairo_fill_preserve(cr);
        Outline(cr);
        // Panel joints and a dorsal stripe.
        for (double c : {24.0, 58.0, 92.0}) Line(cr, c, RearTop(c) + 1, c, RearBottom(c) - 1, 176);
        // A 55 % white band between 2 and 4 px below the top curve gives the dorsal stripe.
        SetRgb(cr, 250, 250, 250, 0.55);
        ProfilePath(
            cr, 8, 114, [](double c) { return RearTop(c) + 2; },
            [](double c) { return RearTop(c) + 4; });
        cairo_fill(cr);
        // Rivets every 6 columns from 12 to 108, each 3 rows below the local mid-height so the row
        // follows the tapering tail.
        for (double c = 12; c < 112; c += 6) {
            SetRgb(cr, 160, 160, 160, 0.7);
            cairo_arc(cr, c, (RearTop(c) + RearBottom(c)) / 2 + 3, 0.55, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    });
}

RGBAImage BodySide() {
    return Render(300, 88, [](cairo_t* cr) {
        // Flat on row 29 up to column 190, then falls 1 row per 24 columns, to row 28 at 214. That
        // is why the shade below starts at 28 rather than 29.
        auto top = [](double c) { return c > 190 ? 29.0 - (c - 190) / 24.0 : 29.0; };
        // Parabolic rise toward the rear: at c = 104 the belly is 63 - 0.002 × 26² ≈ 61.6, and it
        // is level at 63 from column 130.
        auto bottom = [](double c) {
            return c < 130 ? 63.0 - 0.002 * (130 - c) * (130 - c) : 63.0;
        };
        // Columns 104..214 overlap the rear part, which ends at 117, and the engine, which starts
        // at 176, so no gap shows at the joints.
        ProfilePath(cr, 104, 214, top, bottom);
        CylinderShade(cr, 28, 63);
        cairo_fill_preserve(cr);
        Outline(cr);
        // Panel joints, cockpit door and a footstep.
        for (double c : {128.0, 160.0, 196.0}) Line(cr, c, top(c) + 1, c, bottom(c) - 1, 172);
        // The door is only stroked, so the body shading shows through it.
        cairo_rectangle(cr, 165, 33, 24, 14);
        SetRgb(cr, 150, 150, 150);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_rectangle(cr, 150, 55, 5, 2.5);
        SetRgb(cr, 140, 140, 140);
        cairo_fill(cr);
        SetRgb(cr, 250, 250, 250, 0.55);
        // A 2-row translucent white highlight along the top, 2 rows below row 29.
        cairo_rectangle(cr, 106, 31, 106, 2);
        cairo_fill(cr);
        for (double c = 108; c < 212; c += 6) {
            SetRgb(cr, 160, 160, 160, 0.7);
            cairo_arc(cr, c, 50, 0.55, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    });
}

// The cowling is 41 rows tall (24..65) and taller than the body (28..63). Its front lip bulges out
// to column 226 through two curves that meet at the axis, row 44.
RGBAImage EngineSide() {
    return Render(300, 88, [](cairo_t* cr) {
        // Cowling: back edge at 176, front face at 224 with a rounded lip.
        cairo_new_path(cr);
        cairo_move_to(cr, 176, 27);
        cairo_line_to(cr, 212, 24);
        cairo_curve_to(cr, 222, 24, 226, 30, 226, 44);
        cairo_curve_to(cr, 226, 58, 222, 64, 212, 65);
        cairo_line_to(cr, 176, 64);
        cairo_close_path(cr);
        // Stronger contrast than the body's default shading (248/216/150 against 246/214/158), so
        // the cowling reads as a separate part.
        CylinderShade(cr, 24, 65, 248, 216, 150);
        cairo_fill_preserve(cr);
        Outline(cr);
        // Front ring and cowl flaps.
        Line(cr, 214, 25.5, 214, 63.5, 160, 1.2);
        // Flaps at columns 180, 183.5, 187 and 190.5: four thin lines.
        for (double c = 180; c < 192; c += 3.5) Line(cr, c, 28, c, 63, 168, 0.8);
        // Exhaust stubs.
        for (int i = 0; i < 3; ++i) {
            // Three 4 × 3 stubs at columns 194, 200 and 206 on row 57, near the bottom of the
            // cowling.
            cairo_rectangle(cr, 194 + i * 6, 57, 4, 3);
            SetRgb(cr, 120, 120, 120);
            cairo_fill(cr);
        }
        // Air intake on the lip.
        cairo_rectangle(cr, 204, 30, 8, 3);
        SetRgb(cr, 150, 150, 150);
        cairo_fill(cr);
    });
}

RGBAImage RudderSide() {
    return Render(300, 88, [](cairo_t* cr) {
        cairo_new_path(cr);
        // The fin starts at (2, 44) on the axis, climbs the straight back edge at column 2, rounds
        // over the top near rows 2..3, and sweeps down to (100, 44).
        cairo_move_to(cr, 2, 44);
        cairo_line_to(cr, 2, 12);
        cairo_curve_to(cr, 2, 4, 10, 2, 22, 2);
        cairo_line_to(cr, 38, 3);
        cairo_curve_to(cr, 52, 12, 62, 28, 76, 36);
        cairo_curve_to(cr, 84, 40, 92, 42, 100, 44);
        cairo_close_path(cr);
        // A horizontal gradient, from 176 at the back edge to 242 at the leading edge.
        SetLinear(cr, 0, 0, 100, 0, {{0, 176, 176, 176}, {0.3, 212, 212, 212}, {1, 242, 242, 242}});
        cairo_fill_preserve(cr);
        Outline(cr);
        // Rudder hinge line, rudder shaded a touch darker, trim tab.
        Line(cr, 24, 3, 24, 43, 150, 1.0);
        // Darkens everything left of the hinge at column 24 by a 12 % grey wash, drawn over the
        // fill.
        cairo_rectangle(cr, 2.5, 3, 21, 40);
        SetRgb(cr, 120, 120, 120, 0.12);
        cairo_fill(cr);
        cairo_rectangle(cr, 3, 30, 8, 8);
        SetRgb(cr, 140, 140, 140);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Ribs on rows 10, 18, 26 and 34. Each ends at 40 + (r - 3) × 0.8 (45.6 for row 10, 64.8
        // for row 34), so the longer ribs lower down follow the sloping leading edge.
        for (double r = 10; r < 40; r += 8) Line(cr, 26, r, 40 + (r - 3) * 0.8, r, 196, 0.7);
    });
}

RGBAImage CanopySide() {
    // Uses its own 130 x 38 frame rather than the shared 300 x 88 one.
    return Render(130, 38, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 4, 17);
        cairo_curve_to(cr, 14, 12, 24, 4, 36, 3);
        cairo_line_to(cr, 64, 3);
        cairo_curve_to(cr, 70, 4, 74, 10, 80, 17);
        cairo_close_path(cr);
        SetLinear(cr, 0, 2, 0, 18, {{0, 244, 244, 244}, {0.45, 212, 212, 212}, {1, 174, 174, 174}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.2, 122);
        // Frame bars and a glint.
        for (double c : {36.0, 50.0, 64.0}) Line(cr, c, 3.5, c + (c - 50) * 0.05, 16.5, 130, 1.4);
        SetRgb(cr, 252, 252, 252, 0.8);
        cairo_move_to(cr, 40, 6);
        cairo_line_to(cr, 58, 6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 67, 7);
        cairo_line_to(cr, 73, 13);
        cairo_stroke(cr);
    });
}

RGBAImage WingSide() {
    // Airfoil: leading edge right (column 400), flat underside on row 64.
    return Render(410, 80, [](cairo_t* cr) {
        auto top = [](double c) {
            // Inside the top curve, the polynomial peaks at about 0.50 near t = 0.3 (column 283).
            // Divided by 0.595 and scaled by 52, that puts the top near row 20.3. At t = 1 (column
            // 10) it is about 0.0105, giving row 63.1, a thin trailing edge.
            const double t = (400 - c) / 390.0;  // 0 at the leading edge
            return 64 - 52 *
                            (1.4845 * std::sqrt(t) - 0.63 * t - 1.758 * t * t + 1.4215 * t * t * t -
                             0.5075 * t * t * t * t) /
                            0.595;
        };
        auto bottom = [](double c) {
            const double t = (400 - c) / 390.0;
            // The square-root term is non-zero for t up to about 0.16. At the leading edge (t = 0)
            // the underside bulges to about row 67. Elsewhere the -3t term lifts it linearly, to
            // row 61 at the trailing edge (t = 1).
            return 64 + 3 * std::sqrt(std::max(0.0, 0.02 - (t - 0.02) * (t - 0.02)) / 0.02) - 3 * t;
        };
        // 200 samples instead of the default 80 keep the sharply curved nose smooth.
        ProfilePath(cr, 10, 400, top, bottom, 200);
        SetLinear(cr, 0, 22, 0, 66, {{0, 246, 246, 246}, {0.5, 220, 220, 220}, {1, 168, 168, 168}});
        cairo_fill_preserve(cr);
        Outline(cr, 2.0, 120);
        // Spar line, aileron hinge.
        Line(cr, 110, top(110) + 3, 110, bottom(110) - 2, 150, 2.0);
        Line(cr, 260, top(260) + 3, 260, bottom(260) - 2, 190, 1.5);
    });
}

RGBAImage Wing2Side() {
    // The lower edge is flat on row 45 from column 8 to 360. The part is filled in one flat grey
    // with no outline or shading.
    return Render(411, 70, [](cairo_t* cr) {
        cairo_new_path(cr);
        cairo_move_to(cr, 8, 44);
        cairo_curve_to(cr, 120, 30, 280, 26, 372, 31);
        cairo_curve_to(cr, 398, 33, 404, 40, 400, 44);
        cairo_curve_to(cr, 396, 46, 380, 45, 360, 45);
        cairo_line_to(cr, 8, 45);
        cairo_close_path(cr);
        SetRgb(cr, 214, 214, 214);
        cairo_fill(cr);
    });
}

// Tailplane profile: black surround, drawn from the hinge (128, 33.5) rightwards to 228.
RGBAImage TailSide() {
    RGBAImage img = Render(256, 64, [](cairo_t* cr) {
        // Clipping to columns 128..228 keeps anything from being drawn left of the hinge.
        cairo_rectangle(cr, 128, 0, 101, 64);
        cairo_clip(cr);
        // The half-thickness grows linearly from 4.5 at the hinge to 6.5 at t = 0.8, then closes
        // as an ellipse to 0 at t = 1, column 228. Both pieces give 6.5 at t = 0.8, so the edge
        // has no step. For example, c = 188 gives 6.0 and c = 218 gives 6.5 × √0.75 ≈ 5.63.
        auto half = [](double c) {
            const double t = (c - 128) / 100.0;  // 0 at the hinge, 1 at the leading edge
            return t > 0.8 ? 6.5 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.8) / 0.2, 2)))
                           : 4.5 + 2.0 * t / 0.8;
        };
        ProfilePath(
            cr, 128, 228, [&](double c) { return 33.5 - half(c); },
            [&](double c) { return 33.5 + half(c); }, 100);
        SetLinear(cr, 0, 27, 0, 40,
                  {{0, 246, 246, 246}, {0.45, 218, 218, 218}, {1, 160, 160, 160}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 124);
        Line(cr, 150, 30, 150, 37, 170, 0.8);
    });
    // Makes the pixels opaque and sets the whole surround to pure black. That is why the result is
    // written as plain RGB with no bleed step.
    HardenOnto(img, 0, 0, 0);
    return img;
}

// ---- Top views: nose to the right, span along the picture's height. ----

RGBAImage BodyTop() {
    return Render(113, 39, [](cairo_t* cr) {
        // The half-width is 15 at column 0 and grows to 17 from column 60 on, so the body spans
        // rows 2.5..36.5 around the centre line on row 19.5.
        auto half = [](double c) { return 15.0 + 2.0 * std::min(1.0, c / 60.0); };
        ProfilePath(
            cr, 0, 113, [&](double c) { return 19.5 - half(c); },
            [&](double c) { return 19.5 + half(c); });
        WidthShade(cr, 2, 37);
        cairo_fill_preserve(cr);
        Outline(cr);
        for (double c : {20.0, 54.0, 90.0})
            Line(cr, c, 19.5 - half(c) + 1, c, 19.5 + half(c) - 1, 176);
        // A light line along the centre row 19.5 marks the spine.
        Line(cr, 2, 19.5, 110, 19.5, 232, 1.0);
    });
}

RGBAImage RearTop() {
    return Render(92, 40, [](cairo_t* cr) {
        // The half-width grows from 3 at column 2 to 16.5 at column 86. With exponent 0.8 it
        // widens faster near the narrow end.
        auto half = [](double c) {
            return 3.0 + 13.5 * std::pow(std::max(0.0, (c - 2) / 84.0), 0.8);
        };
        ProfilePath(
            cr, 2, 87, [&](double c) { return 20 - half(c); },
            [&](double c) { return 20 + half(c); });
        WidthShade(cr, 3, 37);
        cairo_fill_preserve(cr);
        Outline(cr);
        for (double c : {26.0, 56.0}) Line(cr, c, 20 - half(c) + 1, c, 20 + half(c) - 1, 176);
        Line(cr, 4, 20, 85, 20, 232, 1.0);
    });
}

RGBAImage EngineTop() {
    return Render(30, 43, [](cairo_t* cr) {
        // Spinner cap ahead of the front face.
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 14);
        cairo_curve_to(cr, 27, 14, 29.5, 18, 29.5, 22);
        cairo_curve_to(cr, 29.5, 26, 27, 30, 22, 30);
        cairo_close_path(cr);
        WidthShade(cr, 14, 30, 240, 150);
        cairo_fill_preserve(cr);
        Outline(cr, 0.8);
        // Cowling, front face at column 23.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 3);
        cairo_line_to(cr, 17, 2);
        cairo_curve_to(cr, 21, 2, 23, 6, 23, 12);
        cairo_line_to(cr, 23, 32);
        cairo_curve_to(cr, 23, 38, 21, 42, 17, 42);
        cairo_line_to(cr, 0, 41);
        cairo_close_path(cr);
        WidthShade(cr, 2, 42, 248, 160);
        cairo_fill_preserve(cr);
        Outline(cr);
        Line(cr, 18, 3, 18, 41, 164, 1.0);
        // Flaps at columns 3, 6.5 and 10.
        for (double c = 3; c < 12; c += 3.5) Line(cr, c, 4, c, 40, 176, 0.7);
    });
}

RGBAImage CanopyTop() {
    return Render(133, 27, [](cairo_t* cr) {
        // The outline is symmetric about row 13.5. The gradient below is lightest around 40 % of
        // the height, just above that row.
        cairo_new_path(cr);
        cairo_move_to(cr, 6, 13.5);
        cairo_curve_to(cr, 14, 5, 30, 4, 44, 4);
        cairo_line_to(cr, 66, 4.5);
        cairo_curve_to(cr, 74, 5, 80, 9, 81, 13.5);
        cairo_curve_to(cr, 80, 18, 74, 22, 66, 22.5);
        cairo_line_to(cr, 44, 23);
        cairo_curve_to(cr, 30, 23, 14, 22, 6, 13.5);
        cairo_close_path(cr);
        SetLinear(
            cr, 0, 4, 0, 23,
            {{0, 180, 180, 180}, {0.4, 244, 244, 244}, {0.6, 226, 226, 226}, {1, 172, 172, 172}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.2, 122);
        for (double c : {36.0, 52.0, 68.0}) Line(cr, c, 5, c, 22, 132, 1.4);
        Line(cr, 10, 13.5, 78, 13.5, 150, 0.8);
    });
}

RGBAImage TailTop() {
    return Render(55, 114, [](cairo_t* cr) {
        // Leading edge right, swept back a little; root chord 4..51, rounded tips at rows 2
        // and 111.
        auto le = [](double y) { return 51 - 6 * std::abs(y - 57) / 45.0; };
        auto te = [](double y) { return 4 + 5 * std::abs(y - 57) / 45.0; };
        // The outline is traced twice: once to fill, and again after the hinge and tab lines so
        // the final stroke lies on top of them.
        auto outline = [&]() {
            cairo_new_path(cr);
            cairo_move_to(cr, te(12), 12);
            cairo_curve_to(cr, 12, 1, 36, 0, le(12), 12);
            for (int i = 0; i <= 30; ++i) {
                const double y = 12 + 90.0 * i / 30;
                cairo_line_to(cr, le(y), y);
            }
            // The tip curve runs from the leading edge back to te(102). The reverse loop then
            // climbs the trailing edge to row 12, where the path started.
            cairo_curve_to(cr, 36, 114, 12, 113, te(102), 102);
            for (int i = 30; i >= 0; --i) {
                const double y = 12 + 90.0 * i / 30;
                cairo_line_to(cr, te(y), y);
            }
            cairo_close_path(cr);
        };
        outline();
        SetLinear(cr, 0, 0, 55, 0, {{0, 180, 180, 180}, {0.5, 222, 222, 222}, {1, 244, 244, 244}});
        cairo_fill(cr);
        // Elevator hinge line and trim tabs.
        cairo_move_to(cr, 20, 4);
        cairo_line_to(cr, 17, 57);
        cairo_line_to(cr, 20, 110);
        SetRgb(cr, 150, 150, 150);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The tabs reuse the grey and width that are still set from the hinge line.
        for (double y : {30.0, 76.0}) {
            cairo_rectangle(cr, 6.5, y, 7, 8);
            cairo_stroke(cr);
        }
        outline();
        Outline(cr);
    });
}

// Monoplane wing: leading edge right, span upright, rounded tips.
RGBAImage WingTop() {
    return Render(128, 332, [](cairo_t* cr) {
        // The leading edge goes from 112 at the root (row 166) to about 100.9 at row 22. The
        // trailing edge goes from 16 to about 42.2 at row 20. The chord narrows from 96 to about
        // 59 toward the tips.
        auto le = [](double y) { return 112 - 12 * std::abs(y - 166) / 156.0; };
        auto te = [](double y) { return 16 + 28 * std::abs(y - 166) / 156.0; };
        auto outline = [&]() {
            cairo_new_path(cr);
            cairo_move_to(cr, te(20), 20);
            cairo_curve_to(cr, 52, 6, 90, 6, le(20), 22);
            for (int i = 0; i <= 60; ++i) {
                const double y = 22 + (310 - 22) * i / 60.0;
                cairo_line_to(cr, le(y), y);
            }
            cairo_curve_to(cr, 90, 326, 52, 326, te(312), 312);
            for (int i = 60; i >= 0; --i) {
                const double y = 20 + (312 - 20) * i / 60.0;
                cairo_line_to(cr, te(y), y);
            }
            cairo_close_path(cr);
        };
        outline();
        SetLinear(cr, 14, 0, 114, 0,
                  {{0, 178, 178, 178}, {0.55, 222, 222, 222}, {1, 246, 246, 246}});
        cairo_fill(cr);
        // Ailerons near the tips, flaps inboard: outlined surfaces along the trailing edge.
        SetRgb(cr, 140, 140, 140);
        cairo_set_line_width(cr, 1.2);
        // side = -1 and side = +1 mirror each control surface about the root row 166, through y(d)
        // = 166 + side × d.
        for (int side = -1; side <= 1; side += 2) {
            auto y = [&](double d) { return 166 + side * d; };
            // aileron from 96 to 146 out from the centre
            cairo_move_to(cr, te(y(96)), y(96));
            cairo_line_to(cr, te(y(96)) + 16, y(96));
            cairo_line_to(cr, te(y(144)) + 14, y(144));
            cairo_line_to(cr, te(y(144)), y(144));
            cairo_stroke(cr);
            // flap from 24 to 92
            cairo_move_to(cr, te(y(24)), y(24));
            cairo_line_to(cr, te(y(24)) + 18, y(24));
            cairo_line_to(cr, te(y(92)) + 16, y(92));
            cairo_line_to(cr, te(y(92)), y(92));
            cairo_stroke(cr);
            // main spar line and a ring marking near the tip
            Line(cr, 80, y(20), le(y(150)) - 30, y(150), 200, 1.0);
            // The roundel sits at column 74, 118 rows out from the root. It is a white disc of
            // radius 13 with a grey rim and a grey centre of radius 6.
            cairo_arc(cr, 74, y(118), 13, 0, 2 * M_PI);
            SetRgb(cr, 246, 246, 246);
            cairo_fill_preserve(cr);
            SetRgb(cr, 150, 150, 150);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_arc(cr, 74, y(118), 6, 0, 2 * M_PI);
            SetRgb(cr, 176, 176, 176);
            cairo_fill(cr);
            // Restores the flap stroke colour and width, which the roundel changed, before the
            // next side's surfaces are drawn.
            SetRgb(cr, 140, 140, 140);
            cairo_set_line_width(cr, 1.2);
        }
        outline();
        Outline(cr, 1.4);
    });
}

// Biplane wings: one outline, straight chord 4..68 with rounded tips. The upper one has
// ailerons at its tips; the lower one flaps inboard and a darker trailing edge outside the
// centre section.
RGBAImage Wing2Top(bool lower) {
    // The wing is straight between rows 18 and 306. The chord runs from column 4 to 68, and the
    // tips are rounded within rows 4..18 and 306..320.
    return Render(72, 324, [lower](cairo_t* cr) {
        auto outline = [&]() {
            cairo_new_path(cr);
            cairo_move_to(cr, 4, 18);
            cairo_curve_to(cr, 6, 6, 20, 4, 36, 4);
            cairo_curve_to(cr, 52, 4, 66, 6, 68, 18);
            cairo_line_to(cr, 68, 306);
            cairo_curve_to(cr, 66, 318, 52, 320, 36, 320);
            cairo_curve_to(cr, 20, 320, 6, 318, 4, 306);
            cairo_close_path(cr);
        };
        outline();
        SetLinear(cr, 4, 0, 68, 0, {{0, 184, 184, 184}, {0.6, 224, 224, 224}, {1, 246, 246, 246}});
        cairo_fill(cr);
        // Ribs.
        for (double y = 24; y < 304; y += 14) Line(cr, 6, y, 66, y, 206, 0.7);
        SetRgb(cr, 136, 136, 136);
        cairo_set_line_width(cr, 1.2);
        if (!lower) {
            // Aileron outlines on rows 10..90 and 234..314 at the trailing-edge side.
            for (double y0 : {10.0, 234.0}) {
                cairo_rectangle(cr, 5, y0, 15, 80);
                cairo_stroke(cr);
            }
        } else {
            // Both rectangles go into one path and are filled together with a 22 % grey wash. This
            // darkens the trailing edge except in the centre section, rows 144..180.
            cairo_rectangle(cr, 4, 4, 18, 140);
            cairo_rectangle(cr, 4, 180, 18, 140);
            SetRgb(cr, 120, 120, 120, 0.22);
            cairo_fill(cr);
            SetRgb(cr, 136, 136, 136);
            // The flaps sit on rows 92..144 and 180..232, right next to the centre section.
            for (double y0 : {92.0, 180.0}) {
                cairo_rectangle(cr, 5, y0, 15, 52);
                cairo_stroke(cr);
            }
        }
        Line(cr, 48, 12, 48, 312, 200, 1.0);
        outline();
        Outline(cr, 1.2);
    });
}

// ---- The other aircraft: a grey fighter, nose right, axis on row 40. ----

RGBAImage EnemyPlane() {
    return Render(280, 80, [](cairo_t* cr) {
        // The aircraft fills columns 1..224 and rows 0..60.
        cairo_rectangle(cr, 1, 0, 224, 61);
        cairo_clip(cr);
        // The top is level on row 26 forward of column 108 and drops to row 34 at the tail (column
        // 4). The belly is level on row 54 forward of column 100 and rises to row 43 at the tail.
        auto top = [](double c) {
            if (c >= 108) return 26.0;
            return 26.0 + 8.0 * std::pow((108 - c) / 104.0, 1.3);
        };
        auto bottom = [](double c) {
            if (c >= 100) return 54.0;
            return 54.0 - 11.0 * std::pow((100 - c) / 96.0, 0.9);
        };
        // Tailplane behind the fin (far side), fin and rudder.
        cairo_new_path(cr);
        cairo_move_to(cr, 1, 37);
        cairo_line_to(cr, 1, 8);
        cairo_curve_to(cr, 1, 2, 6, 0, 14, 0);
        cairo_line_to(cr, 24, 0.5);
        cairo_curve_to(cr, 34, 8, 44, 22, 62, 30);
        cairo_line_to(cr, 62, 37);
        cairo_close_path(cr);
        SetLinear(cr, 0, 0, 62, 0, {{0, 168, 168, 168}, {1, 232, 232, 232}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 96);
        Line(cr, 14, 1.5, 14, 34, 120, 1.0);
        // Fuselage.
        ProfilePath(cr, 4, 176, top, bottom);
        CylinderShade(cr, 25, 55, 236, 200, 130);
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 90);
        for (double c : {40.0, 80.0, 118.0, 150.0}) Line(cr, c, top(c) + 1, c, bottom(c) - 1, 150);
        // Tailplane.
        cairo_new_path(cr);
        // The tailplane is drawn after the fuselage, so it lies over it.
        cairo_move_to(cr, 2, 38);
        cairo_curve_to(cr, 10, 34, 30, 34, 46, 37);
        cairo_curve_to(cr, 30, 40, 10, 40, 2, 38);
        SetRgb(cr, 190, 190, 190);
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 96);
        // Canopy with frames.
        cairo_new_path(cr);
        cairo_move_to(cr, 98, 27);
        cairo_curve_to(cr, 104, 18, 112, 13, 122, 12);
        cairo_line_to(cr, 140, 12.5);
        cairo_curve_to(cr, 146, 14, 150, 20, 156, 27);
        cairo_close_path(cr);
        // The canopy gets a slightly bluish gradient; every other fill in this picture is grey.
        SetLinear(cr, 0, 12, 0, 27, {{0, 232, 238, 244}, {0.5, 190, 200, 212}, {1, 140, 150, 164}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 90);
        for (double c : {122.0, 138.0}) Line(cr, c, 12.5, c, 26.5, 110, 1.2);
        Line(cr, 114, 15, 134, 15, 250, 1.0);
        // Wing root, low wing seen from the side.
        cairo_new_path(cr);
        cairo_move_to(cr, 96, 54);
        cairo_curve_to(cr, 110, 49, 150, 47, 172, 50);
        cairo_curve_to(cr, 180, 52, 180, 58, 172, 59);
        cairo_curve_to(cr, 150, 60, 112, 60, 96, 56);
        cairo_close_path(cr);
        SetLinear(cr, 0, 47, 0, 60, {{0, 226, 226, 226}, {1, 150, 150, 150}});
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 90);
        // Cowling.
        cairo_new_path(cr);
        cairo_move_to(cr, 170, 25);
        cairo_line_to(cr, 200, 23);
        cairo_curve_to(cr, 207, 24, 210, 30, 210, 40);
        cairo_curve_to(cr, 210, 50, 207, 56, 200, 57);
        cairo_line_to(cr, 170, 56);
        cairo_close_path(cr);
        CylinderShade(cr, 23, 57, 240, 206, 128);
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 90);
        Line(cr, 200, 24, 200, 56, 130, 1.2);
        for (double c = 174; c < 186; c += 3.5) Line(cr, c, 26, c, 55, 160, 0.8);
        // Three exhaust stubs at columns 178, 184 and 190, on row 48.
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, 178 + i * 6, 48, 4, 3);
            SetRgb(cr, 96, 96, 96);
            cairo_fill(cr);
        }
        // Spinner, tip at column 224 on the axis.
        cairo_new_path(cr);
        cairo_move_to(cr, 209, 31);
        cairo_curve_to(cr, 216, 32, 223, 36, 226, 40);
        cairo_curve_to(cr, 223, 44, 216, 48, 209, 49);
        cairo_close_path(cr);
        CylinderShade(cr, 31, 49, 244, 200, 120);
        cairo_fill_preserve(cr);
        Outline(cr, 1.0, 90);
        // Exhaust streak, a wing gun and the radiator under the belly.
        cairo_rectangle(cr, 124, 55, 26, 5);
        SetLinear(cr, 0, 55, 0, 60, {{0, 170, 170, 170}, {1, 120, 120, 120}});
        cairo_fill_preserve(cr);
        Outline(cr, 0.8, 90);
        Line(cr, 172, 54.5, 188, 54.5, 100, 1.5);
    });
}

}  // namespace

// The top views are saved as RGBA through SavePart, after bleeding colour into their transparent
// pixels.
void MakePlaneParts(const std::string& dir) {
    SavePart(dir, "WING.png", WingTop());
    SavePart(dir, "WING2.png", Wing2Top(false));
    SavePart(dir, "WING2B.png", Wing2Top(true));
    SavePart(dir, "TAIL.png", TailTop());
    SavePart(dir, "BODY.png", BodyTop());
    SavePart(dir, "REAR.png", RearTop());
    SavePart(dir, "CANO.png", CanopyTop());
    SavePart(dir, "ENGN.png", EngineTop());

    // The wing profile is hardened onto white and written with a white key: the wing's own pixels
    // are moved off pure white, so only the surround becomes transparent.
    RGBAImage wingSide = WingSide();
    HardenOnto(wingSide, 255, 255, 255);
    WritePng(dir + "/WING_S.png", wingSide, PngKind::RGBWithWhiteKey);
    SavePart(dir, "WING2_S.png", Wing2Side());
    // TailSide has already been hardened onto black, so it is written as plain RGB with no bleed
    // step.
    WritePng(dir + "/TAIL_S.png", TailSide(), PngKind::RGB);
    SavePart(dir, "BODY_S.png", BodySide());
    SavePart(dir, "REAR_S.png", RearSide());
    SavePart(dir, "CANO_S.png", CanopySide());
    SavePart(dir, "RUDR_S.png", RudderSide());
    SavePart(dir, "ENGN_S.png", EngineSide());

    // Same steps as SavePart (bleed, then write RGBA), with its own file name.
    RGBAImage plane = EnemyPlane();
    BleedTransparent(plane);
    WritePng(dir + "/PlaneHalf.png", plane, PngKind::RGBA);
}
