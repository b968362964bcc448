// The instrument panel, the mission menu and briefings, the controls help, the title banner and
// the six situation charts. This file holds the text helpers the pictures share and the entry
// point; the pictures themselves live in pictures_b_panel.cpp, pictures_b_menus.cpp and
// pictures_b_charts.cpp.
#include "tools/assets/pictures_b.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace picb {

void SetRGB(cairo_t* cr, int r, int g, int b, double a) {
    cairo_set_source_rgba(cr, r / 255.0, g / 255.0, b / 255.0, a);
}

// "Arial" bold resolves through fontconfig (Liberation Sans Bold on Linux); grey anti-aliasing
// with slight hinting keeps small text crisp.
void UseFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, bold ? "Arial" : "Helvetica", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* opt = cairo_font_options_create();
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
    cairo_set_font_options(cr, opt);
    cairo_font_options_destroy(opt);
}

double TextWidth(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

// Draws s with its baseline at `baseline`, aligned on x; the characters at the given byte
// indices get an underline in the text's colour. Returns the left edge of the text.
double DrawText(cairo_t* cr, double x, double baseline, const std::string& s, Align align,
                const std::vector<int>& underlined) {
    const double w = TextWidth(cr, s);
    double left = x;
    if (align == Align::Centre) left = x - w / 2;
    if (align == Align::Right) left = x - w;
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, s.c_str());
    cairo_new_path(cr);

    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double size = fe.ascent + fe.descent;
    const double thick = std::max(1.0, std::round(size * 0.07));
    const double under = baseline + std::max(2.0, std::round(size * 0.1));
    for (int i : underlined) {
        const double before = TextWidth(cr, s.substr(0, i));
        cairo_text_extents_t ce;
        cairo_text_extents(cr, s.substr(i, 1).c_str(), &ce);
        const double x0 = std::round(left + before + ce.x_bearing);
        const double x1 = std::round(left + before + ce.x_bearing + ce.width);
        cairo_rectangle(cr, x0, under, x1 - x0, thick);
        cairo_fill(cr);
    }
    return left;
}

// Centres the ink of s on (cx, cy): the figures around a gauge dial.
void DrawTextCentredAt(cairo_t* cr, double cx, double cy, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_show_text(cr, s.c_str());
    cairo_new_path(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = 3.14159265358979323846;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// Takes the finished drawing off a surface and releases the surface.
RGBAImage Finish(cairo_surface_t* s) {
    RGBAImage img = FromCairo(s);
    cairo_surface_destroy(s);
    return img;
}

}  // namespace picb

void MakePicturesB(const std::string& dir) {
    picb::MakePanelPictures(dir);
    picb::MakeMenuPictures(dir);
    picb::MakeChartPictures(dir);
}
