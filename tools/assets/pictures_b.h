// Text and shape helpers shared by the panel, chart and menu pictures.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "tools/assets/common.h"

namespace picb {

enum class Align { Left, Centre, Right };
void SetRGB(cairo_t* cr, int r, int g, int b, double a = 1.0);
void UseFont(cairo_t* cr, double size, bool bold = true);
double TextWidth(cairo_t* cr, const std::string& s);
// Draws s on the baseline, aligned at x; the characters at the underlined indices are
// underlined. Returns the text's width.
double DrawText(cairo_t* cr, double x, double baseline, const std::string& s, Align align,
                const std::vector<int>& underlined = {});
void DrawTextCentredAt(cairo_t* cr, double cx, double cy, const std::string& s);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
RGBAImage Finish(cairo_surface_t* s);

void MakePanelPictures(const std::string& dir);
void MakeMenuPictures(const std::string& dir);
void MakeChartPictures(const std::string& dir);

}  // namespace picb
