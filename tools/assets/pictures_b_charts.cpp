// The six backgrounds of the situation display: side views of the surroundings of a base, the
// base at sea level in the picture's centre. The large charts (704 x 540) have 44 pixels per
// mile and are drawn at the display's zoom; the small ones (380 x 292) have 88 pixels per mile
// and are drawn at scale 1. White is the transparent colour; the light marks that must show are
// (238, 238, 238).
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/assets/pictures_b.h"

namespace picb {

namespace {

enum class Base { Land, Ship, Atoll };

struct Colour {
    int r, g, b;
};
constexpr Colour kAxis{64, 64, 84}, kGround{30, 150, 40}, kSea{100, 165, 245}, kZone{30, 60, 210},
    kLight{238, 238, 238}, kEdge{120, 120, 130}, kBrown{150, 95, 40}, kApproach{210, 30, 30},
    kShip{196, 198, 206};

void Use(cairo_t* cr, Colour c) {
    SetRGB(cr, c.r, c.g, c.b);
}

// Filled rectangle on whole pixels, columns x0..x1-1 and rows y0..y1-1.
void Block(cairo_t* cr, int x0, int y0, int x1, int y1, Colour c) {
    Use(cr, c);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr);
}

// Two-pixel outline of a zoom zone: from -halfWidth to +halfWidth pixels either side of the
// axis and `height` pixels up from the ground line, each edge straddling its exact position.
void Zone(cairo_t* cr, int cx, int cy, int halfWidth, int height) {
    Block(cr, cx - halfWidth - 1, cy - height - 1, cx + halfWidth + 1, cy - height + 1, kZone);
    Block(cr, cx - halfWidth - 1, cy - height - 1, cx - halfWidth + 1, cy, kZone);
    Block(cr, cx + halfWidth - 1, cy - height - 1, cx + halfWidth + 1, cy, kZone);
}

// A line rising to the left from (x, y) at `deg` degrees for `length` pixels.
void Approach(cairo_t* cr, double x, double y, double deg, double length) {
    const double a = deg * 3.14159265358979323846 / 180;
    Use(cr, kApproach);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - length * std::cos(a), y - length * std::sin(a));
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

RGBAImage Chart(Base base, bool large) {
    const int w = large ? 704 : 380, h = large ? 540 : 292;
    const int cx = w / 2, cy = h / 2;
    const int mile = large ? 44 : 88, half = mile / 2;
    cairo_surface_t* s = NewSurface(w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetRGB(cr, 255, 255, 255);
    cairo_paint(cr);

    // Zoom zones: 2 miles either side and 1.5 up; the large charts also 4 miles and 3 up.
    Zone(cr, cx, cy, 2 * mile, mile * 3 / 2);
    if (large) Zone(cr, cx, cy, 4 * mile, 3 * mile);

    // Height axis, 6 miles high on the large charts and 1.5 on the small ones, ticked every
    // half mile, longer at whole miles.
    const int top = cy - (large ? 6 * mile : mile * 3 / 2);
    Block(cr, cx - 1, top, cx + 1, cy + (large ? 10 : 14), kAxis);
    for (int k = 1; cy - k * half >= top; ++k) {
        const int y = cy - k * half, len = k % 2 == 0 ? 6 : 4;
        Block(cr, cx - 1 - len, y - 1, cx + 1 + len, y + 1, kAxis);
    }

    // Ground or sea line across the whole chart, ticked every half mile.
    const Colour line = base == Base::Land ? kGround : kSea;
    Block(cr, 0, cy - 1, w, cy + 1, line);
    for (int k = 1; k * half < cx; ++k) {
        const int len = k % 2 == 0 ? 6 : 4;
        for (int x : {cx - k * half, cx + k * half})
            Block(cr, x - 1, cy - 1 - len, x + 1, cy + 1 + len, line);
    }

    const int runway = large ? 20 : 42;  // the runway's length from the axis, in pixels
    const int deck = large ? 4 : 6;      // height of the runway and deck marks
    if (base == Base::Land) {
        // Home runway: a light strip from the axis to the right with brown end marks.
        Block(cr, cx + 1, cy - 1 - deck - 1, cx + runway + 1, cy - 1, kEdge);
        Block(cr, cx + 1, cy - 1 - deck, cx + runway + 1, cy - 1, kLight);
        Block(cr, cx + 1, cy - deck - 4, cx + 3, cy - 1, kBrown);
        Block(cr, cx + runway - 1, cy - deck - 4, cx + runway + 1, cy - 1, kBrown);
    } else if (base == Base::Ship) {
        // Carrier: the approach sloping down into the deck, a light square on the axis.
        const int side = large ? 8 : 12;
        Approach(cr, cx - side / 2, cy - side + 1, 4, 2 * mile - side / 2);
        Block(cr, cx - side / 2 - 1, cy - side - 1, cx + side / 2 + 1, cy - 1, kEdge);
        Block(cr, cx - side / 2, cy - side, cx + side / 2, cy - 1, kLight);
        if (large) {
            // The two battleships, 4 miles either side at the outer zone's feet.
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
            for (int x : {cx - 4 * mile, cx + 4 * mile}) {
                cairo_move_to(cr, x - 7, cy - 1);
                cairo_line_to(cr, x, cy - 12);
                cairo_line_to(cr, x + 7, cy - 1);
                cairo_close_path(cr);
                Use(cr, kShip);
                cairo_fill_preserve(cr);
                Use(cr, kEdge);
                cairo_set_line_width(cr, 1);
                cairo_stroke(cr);
            }
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        }
    } else {
        // Atoll: the runway on a low island with brown beaches either end, and the approach
        // rising to the left from its threshold.
        const int slope = large ? 6 : 10;
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
        Use(cr, kBrown);
        cairo_move_to(cr, cx - slope, cy - 1);
        cairo_line_to(cr, cx + 1, cy - 2 - deck);
        cairo_line_to(cr, cx + 1, cy - 1);
        cairo_close_path(cr);
        cairo_move_to(cr, cx + runway + 1 + slope, cy - 1);
        cairo_line_to(cr, cx + runway + 1, cy - 2 - deck);
        cairo_line_to(cr, cx + runway + 1, cy - 1);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        Block(cr, cx + 1, cy - 2 - deck, cx + runway + 1, cy - 1, kEdge);
        Block(cr, cx + 1, cy - 1 - deck, cx + runway + 1, cy - 1, kLight);
        Approach(cr, cx, cy - 2 - deck, 3, 2 * mile);
    }

    cairo_destroy(cr);
    return Finish(s);
}

}  // namespace

void MakeChartPictures(const std::string& dir) {
    const struct {
        const char* name;
        Base base;
        bool large;
    } charts[] = {
        {"XYDispLF.png", Base::Land, false},  {"XYDispLH.png", Base::Land, true},
        {"XYDispSF.png", Base::Ship, false},  {"XYDispSH.png", Base::Ship, true},
        {"XYDispAF.png", Base::Atoll, false}, {"XYDispAH.png", Base::Atoll, true},
    };
    for (const auto& c : charts) WritePng(dir + "/" + c.name, Chart(c.base, c.large), PngKind::RGB);
}

}  // namespace picb
