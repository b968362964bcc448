// The instrument panel plate (Instruments.png) and its side filler (InstruWide.png).
//
// The plate is drawn centred at (0, -82) in the panel's 768-unit space, so a panel point (x, y)
// is picture point (x + 512.5, y + 168). The needles turn about (-424, -266.5, 268.5, 425; -86.5),
// which puts the gauge centres at picture x 88.5, 246, 781, 937.5 and y 81.5. The situation
// display is clipped to the panel window x -182..182, y -162..-7, so the light window fills
// columns 332..695 and rows 6..161. Pure black becomes transparent when the plate is loaded,
// so the frame and the dial markings are pure black and nothing else is.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assets/pictures_b.h"

namespace picb {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGaugeY = 81.5;
constexpr double kElevatorX = 88.5, kAltimeterX = 246, kAirspeedX = 781, kThrottleX = 937.5;
constexpr double kFaceR = 62, kRimR = 68, kShadowR = 71;

double Rad(double deg) {
    return deg * kPi / 180;
}

// A needle angle (0 points left, positive turns clockwise on screen) as a cairo angle.
double CairoAngle(double needleDeg) {
    return Rad(needleDeg + 180);
}

void PointAt(double cx, double cy, double r, double needleDeg, double* x, double* y) {
    *x = cx + r * std::cos(CairoAngle(needleDeg));
    *y = cy + r * std::sin(CairoAngle(needleDeg));
}

// Dark blue hatching, laid out by panel column so the plate and its fillers line up, with a
// light top-left and a dark bottom-right bevel and a one-pixel black frame.
void PaintHatch(cairo_surface_t* s, int panelOffset) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const int u = x + panelOffset;
            const int d = ((u + y) % 6 + 6) % 6;
            double r = 27, g = 35, b = 82;
            if (d == 0) r = 50, g = 64, b = 128;
            if (d == 1 || d == 5) r = 36, g = 46, b = 102;
            const double shade = 1.12 - 0.22 * y / (h - 1.0);
            r *= shade, g *= shade, b *= shade;
            if (y <= 2 || x <= 2) r += 40, g += 44, b += 50;
            if (y >= h - 3 || x >= w - 3) r *= 0.55, g *= 0.55, b *= 0.55;
            uint32_t R = static_cast<uint32_t>(std::lround(r)), G = std::lround(g),
                     B = std::lround(b);
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) R = G = B = 0;
            row[x] = 0xFF000000u | (R << 16) | (G << 8) | B;
        }
    }
    cairo_surface_mark_dirty(s);
}

void Rivet(cairo_t* cr, double x, double y) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x - 1, y - 1, 0.5, x, y, 3.2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.87, 0.92);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.30, 0.33, 0.42);
    cairo_set_source(cr, p);
    cairo_arc(cr, x, y, 3.2, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Shadow ring, red rim with light from above, and a light dial face.
void GaugeBody(cairo_t* cr, double cx, double cy) {
    SetRGB(cr, 12, 14, 34);
    cairo_arc(cr, cx, cy, kShadowR, 0, 2 * kPi);
    cairo_fill(cr);

    cairo_pattern_t* rim = cairo_pattern_create_linear(0, cy - kRimR, 0, cy + kRimR);
    cairo_pattern_add_color_stop_rgb(rim, 0, 232 / 255.0, 72 / 255.0, 60 / 255.0);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 196 / 255.0, 32 / 255.0, 30 / 255.0);
    cairo_pattern_add_color_stop_rgb(rim, 1, 150 / 255.0, 18 / 255.0, 18 / 255.0);
    cairo_set_source(cr, rim);
    cairo_arc(cr, cx, cy, kRimR, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);

    SetRGB(cr, 92, 14, 14);
    cairo_arc(cr, cx, cy, kFaceR + 0.5, 0, 2 * kPi);
    cairo_fill(cr);

    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 14, cy - 18, 4, cx, cy, kFaceR);
    cairo_pattern_add_color_stop_rgb(face, 0, 242 / 255.0, 242 / 255.0, 234 / 255.0);
    cairo_pattern_add_color_stop_rgb(face, 1, 206 / 255.0, 207 / 255.0, 198 / 255.0);
    cairo_set_source(cr, face);
    cairo_arc(cr, cx, cy, kFaceR - 0.5, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
}

// A radial dial mark in pure black from radius r0 to r1.
void Tick(cairo_t* cr, double cx, double cy, double needleDeg, double r0, double r1, double width) {
    double x0, y0, x1, y1;
    PointAt(cx, cy, r0, needleDeg, &x0, &y0);
    PointAt(cx, cy, r1, needleDeg, &x1, &y1);
    SetRGB(cr, 0, 0, 0);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// A coloured band along the dial between two needle angles.
void Band(cairo_t* cr, double cx, double cy, double fromDeg, double toDeg, double r0, double r1,
          int r, int g, int b) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r1, CairoAngle(fromDeg), CairoAngle(toDeg));
    cairo_arc_negative(cr, cx, cy, r0, CairoAngle(toDeg), CairoAngle(fromDeg));
    cairo_close_path(cr);
    SetRGB(cr, r, g, b);
    cairo_fill_preserve(cr);
    SetRGB(cr, 120, 120, 120);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void Figure(cairo_t* cr, double cx, double cy, double r, double needleDeg, const std::string& s,
            double size) {
    double x, y;
    PointAt(cx, cy, r, needleDeg, &x, &y);
    UseFont(cr, size);
    SetRGB(cr, 0, 0, 0);
    DrawTextCentredAt(cr, x, y, s);
}

// Elevator: a half scale on the left, +45 at the top, 0 at the left, -45 at the bottom, two
// needle degrees per degree of elevator.
void ElevatorDial(cairo_t* cr, double cx, double cy) {
    SetRGB(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 60, CairoAngle(-90), CairoAngle(90));
    cairo_stroke(cr);
    for (int v = -45; v <= 45; v += 5) {
        const bool major = v % 15 == 0;
        Tick(cr, cx, cy, 2.0 * v, major ? 47 : 53, 60.5, major ? 2.6 : 1.3);
    }
    Figure(cr, cx, cy, 36, 90, "+45", 13);
    Figure(cr, cx, cy, 36, 0, "0", 14);
    Figure(cr, cx, cy, 36, -90, "-45", 13);
    UseFont(cr, 11);
    DrawTextCentredAt(cr, cx + 30, cy, "DEG");
}

// Altimeter: hundreds of feet, 0 at the top and 1 to 9 clockwise, one turn per 1,000 ft, with a
// small window below the hub where the thousands are written.
void AltimeterDial(cairo_t* cr, double cx, double cy) {
    for (int i = 0; i < 50; ++i) {
        const bool major = i % 5 == 0;
        Tick(cr, cx, cy, 90 + 7.2 * i, major ? 51 : 55.5, 60.5, major ? 2.6 : 1.2);
    }
    for (int k = 0; k <= 9; ++k) Figure(cr, cx, cy, 44, 90 + 36.0 * k, std::to_string(k), 14);

    UseFont(cr, 9);
    SetRGB(cr, 25, 45, 200);
    DrawText(cr, cx, cy - 16, "100s FT", Align::Centre);

    SetRGB(cr, 90, 90, 90);
    cairo_rectangle(cr, cx - 13.5, cy + 8.5, 27, 18);
    cairo_fill(cr);
    SetRGB(cr, 246, 246, 238);
    cairo_rectangle(cr, cx - 12.5, cy + 9.5, 25, 16);
    cairo_fill(cr);

    UseFont(cr, 8);
    SetRGB(cr, 200, 20, 20);
    DrawText(cr, cx, cy + 34, "1000s FT", Align::Centre);
}

// Airspeed: knots, 0.9 needle degrees per knot, 0 at the top and 100, 200, 300 clockwise, with
// the white flap arc, the green normal range, the yellow caution range and the red limit.
void AirspeedDial(cairo_t* cr, double cx, double cy) {
    auto deg = [](double knots) { return 90 + 0.9 * knots; };
    Band(cr, cx, cy, deg(45), deg(100), 49, 53.5, 255, 255, 255);
    Band(cr, cx, cy, deg(60), deg(175), 55, 60.5, 40, 170, 60);
    Band(cr, cx, cy, deg(175), deg(250), 55, 60.5, 240, 210, 30);
    Band(cr, cx, cy, deg(250), deg(300), 55, 60.5, 220, 30, 30);
    for (int kt = 0; kt < 400; kt += 10) {
        const bool major = kt % 50 == 0;
        Tick(cr, cx, cy, deg(kt), major ? 49 : 55, 60.5, major ? 2.6 : 1.2);
    }
    Figure(cr, cx, cy, 38, deg(0), "0", 14);
    Figure(cr, cx, cy, 34, deg(100), "100", 13);
    Figure(cr, cx, cy, 37, deg(200), "200", 13);
    Figure(cr, cx, cy, 34, deg(300), "300", 13);
    UseFont(cr, 10);
    SetRGB(cr, 20, 130, 40);
    DrawText(cr, cx, cy + 25, "KNOTS", Align::Centre);
}

// Throttle: 0 % at the left, 50 at the top, 100 at the right, over a red dome at the hub.
void ThrottleDial(cairo_t* cr, double cx, double cy) {
    SetRGB(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 60, CairoAngle(0), CairoAngle(180));
    cairo_stroke(cr);
    for (int p = 0; p <= 100; p += 5) {
        const bool major = p % 50 == 0, mid = p % 10 == 0;
        Tick(cr, cx, cy, 1.8 * p, major ? 46 : mid ? 51 : 55, 60.5, major ? 2.8 : mid ? 1.8 : 1.1);
    }
    Figure(cr, cx, cy, 38, 14, "0", 14);
    Figure(cr, cx, cy, 36, 90, "50", 13);
    Figure(cr, cx, cy, 36, 164, "100", 13);

    SetRGB(cr, 90, 92, 100);
    cairo_rectangle(cr, cx - 24, cy + 1, 48, 5);
    cairo_fill(cr);
    cairo_pattern_t* dome = cairo_pattern_create_radial(cx - 6, cy - 10, 2, cx, cy, 20);
    cairo_pattern_add_color_stop_rgb(dome, 0, 1.0, 0.62, 0.55);
    cairo_pattern_add_color_stop_rgb(dome, 0.45, 0.86, 0.12, 0.10);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.52, 0.05, 0.05);
    cairo_set_source(cr, dome);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 1, 19, kPi, 2 * kPi);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
}

// A little glass glint on the upper left of each face.
void Glint(cairo_t* cr, double cx, double cy) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 50, Rad(200), Rad(250));
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_stroke(cr);
}

void Label(cairo_t* cr, double cx, const std::string& s) {
    UseFont(cr, 11.5);
    SetRGB(cr, 255, 255, 255);
    DrawText(cr, cx, 164, s, Align::Centre);
}

RGBAImage Instruments() {
    constexpr int kW = 1025, kH = 172;
    cairo_surface_t* s = NewSurface(kW, kH);
    PaintHatch(s, -512);
    cairo_t* cr = cairo_create(s);

    // The window of the situation display, in a red frame.
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, 1, 0, 167);
    cairo_pattern_add_color_stop_rgb(frame, 0, 232 / 255.0, 72 / 255.0, 60 / 255.0);
    cairo_pattern_add_color_stop_rgb(frame, 1, 150 / 255.0, 18 / 255.0, 18 / 255.0);
    SetRGB(cr, 12, 14, 34);
    cairo_rectangle(cr, 326, 1, 376, 167);
    cairo_fill(cr);
    cairo_set_source(cr, frame);
    cairo_rectangle(cr, 328, 2, 372, 164);
    cairo_fill(cr);
    cairo_pattern_destroy(frame);
    SetRGB(cr, 92, 14, 14);
    cairo_rectangle(cr, 331, 5, 366, 158);
    cairo_fill(cr);
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, 6, 0, 162);
    cairo_pattern_add_color_stop_rgb(glass, 0, 214 / 255.0, 217 / 255.0, 220 / 255.0);
    cairo_pattern_add_color_stop_rgb(glass, 1, 196 / 255.0, 199 / 255.0, 203 / 255.0);
    cairo_set_source(cr, glass);
    cairo_rectangle(cr, 332, 6, 364, 156);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);

    const double xs[4] = {kElevatorX, kAltimeterX, kAirspeedX, kThrottleX};
    for (double x : xs) {
        GaugeBody(cr, x, kGaugeY);
        Glint(cr, x, kGaugeY);
    }
    ElevatorDial(cr, kElevatorX, kGaugeY);
    AltimeterDial(cr, kAltimeterX, kGaugeY);
    AirspeedDial(cr, kAirspeedX, kGaugeY);
    ThrottleDial(cr, kThrottleX, kGaugeY);

    Label(cr, kElevatorX, "ELEVATOR");
    Label(cr, kAltimeterX, "ALTIMETER");
    Label(cr, kAirspeedX, "AIR SPEED");
    Label(cr, kThrottleX, "THROTTLE");

    // The socket of the turbo light in the top right corner.
    SetRGB(cr, 120, 124, 136);
    cairo_rectangle(cr, 992, 2, 27, 30);
    cairo_fill(cr);
    SetRGB(cr, 34, 30, 30);
    cairo_rectangle(cr, 994, 4, 23, 26);
    cairo_fill(cr);

    Rivet(cr, 8, 8);
    Rivet(cr, 1016, 160);
    Rivet(cr, 321.5, 82);
    Rivet(cr, 706, 82);

    cairo_destroy(cr);
    return Finish(s);
}

RGBAImage InstruWide() {
    constexpr int kW = 510, kH = 172;
    cairo_surface_t* s = NewSurface(kW, kH);
    PaintHatch(s, 513);
    cairo_t* cr = cairo_create(s);
    for (double x : {10.0, 255.0, 499.0}) {
        Rivet(cr, x, 10);
        Rivet(cr, x, 158);
    }
    cairo_destroy(cr);
    return Finish(s);
}

}  // namespace

void MakePanelPictures(const std::string& dir) {
    WritePng(dir + "/Instruments.png", Instruments(), PngKind::RGB);
    WritePng(dir + "/InstruWide.png", InstruWide(), PngKind::RGB);
}

}  // namespace picb
