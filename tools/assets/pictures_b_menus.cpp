// The in-flight mission menu (Options2.png), the six mission briefings (Missions.jpg), the
// controls help (Controls2.png) and the title banner (Title2.png).
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "tools/assets/pictures_b.h"

namespace picb {

namespace {

constexpr int kYellow[3] = {250, 214, 40};
constexpr const char* kGame = "Zerkavo";

// Every yellow caption uses this one colour, so the headings and names of the options and controls
// pictures match.
void Yellow(cairo_t* cr) {
    SetRGB(cr, kYellow[0], kYellow[1], kYellow[2]);
}

// A grey panel with curved corners on black, with a light bevel just inside its edge. Black is
// left only outside the corners.
void GreyPanel(cairo_t* cr, int w, int h, double radius) {
    // Black is painted first so that only the area outside the rounded corners keeps it once the
    // panel is filled over it.
    SetRGB(cr, 0, 0, 0);
    cairo_paint(cr);
    // The vertical gradient runs from the lighter grey at row 0 to the darker one at row h.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 118 / 255.0, 122 / 255.0, 130 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 74 / 255.0, 77 / 255.0, 86 / 255.0);
    cairo_set_source(cr, p);
    RoundedRect(cr, 0, 0, w, h, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    SetRGB(cr, 180, 184, 192);
    cairo_set_line_width(cr, 2);
    // Inset by 5 pixels with the radius reduced by 5, the light bevel runs parallel to the outer
    // curve. The callers pass radii of 28 and 26, so this inner radius and the next one stay
    // positive.
    RoundedRect(cr, 5, 5, w - 10, h - 10, radius - 5);
    cairo_stroke(cr);
    SetRGB(cr, 46, 48, 54);
    cairo_set_line_width(cr, 1);
    // A 1-pixel line on half-pixel coordinates covers exactly one pixel column and row, so the
    // dark inner bevel stays sharp.
    RoundedRect(cr, 7.5, 7.5, w - 15, h - 15, radius - 7.5);
    cairo_stroke(cr);
}

// Draws a 2-pixel gold line at y with a 1-pixel dark line just below it, so the rule covers rows y
// to y + 2.
void Rule(cairo_t* cr, double x0, double x1, double y) {
    SetRGB(cr, 200, 176, 70);
    cairo_rectangle(cr, x0, y, x1 - x0, 2);
    cairo_fill(cr);
    SetRGB(cr, 40, 42, 48);
    cairo_rectangle(cr, x0, y + 2, x1 - x0, 1);
    cairo_fill(cr);
}

// The mission menu. Its centre is the menu anchor; the highlight box of group g (1-3) and row
// r (1-9) is 220 x 28 at (240 (g - 1) - 350, 28 (r - 1) - 136) from the centre, that is at
// picture (35 + 240 (g - 1), 94.5 + 28 (r - 1)); each name sits inside its box.
RGBAImage Options() {
    constexpr int kW = 770, kH = 461;
    // The third group has only six names, so its last three rows are drawn empty. Its names and
    // order match the card titles from Cards.
    const std::vector<std::vector<std::string>> groups = {
        {"Runway Take Off", "Runway Landing", "Landing - No Flaps", "Landing - No Wheels",
         "Engine Out - Glide", "Atoll Takeoff - Windy", "Atoll Landing - Windy", "Stall Recovery",
         "Dive from 30K ft"},
        {"Runway Take Off", "Runway Landing", "Carrier Take Off", "Carrier Landing",
         "Catapult Launch", "Beach Take Off", "Terrain Following", "Cruise - High - 30K ft",
         "Oppose - Mid - 20K ft"},
        {"Runway Torpedo", "Catapult Torpedo", "Terrain Torpedo", "Runway Balloons",
         "Carrier Balloons", "Patrol Balloons"},
    };
    const char* headings[3] = {"CIVILIAN", "MILITARY", "MISSIONS"};

    cairo_surface_t* s = NewSurface(kW, kH);
    cairo_t* cr = cairo_create(s);
    GreyPanel(cr, kW, kH, 28);

    UseFont(cr, 30);
    Yellow(cr);
    // Index 0 underlines the O of OPTIONS.
    DrawText(cr, kW / 2.0, 46, "OPTIONS", Align::Centre, {0});

    for (int g = 0; g < 3; ++g) {
        // With 240 between columns and a 220-wide column, the columns start at x 35, 275 and 515.
        // The last one ends at 735, leaving the same 35-pixel margin as on the left. top is the
        // 94.5 given for the highlight boxes.
        const double left = 35 + 240 * g, top = 94.5;
        UseFont(cr, 18);
        SetRGB(cr, 255, 236, 140);
        // The heading is centred over the column (left + 110), with its baseline 10.5 above the
        // column's top.
        DrawText(cr, left + 110, 84, headings[g], Align::Centre);

        // The cells: a recessed column with a line between the rows.
        SetRGB(cr, 64, 67, 75);
        // The base fill covers all nine rows, 252 pixels, even in the six-name group. It shows
        // through as the lines between the row fills below.
        cairo_rectangle(cr, left, top, 220, 28 * 9);
        cairo_fill(cr);
        for (int r = 0; r < 9; ++r) {
            // Each row fill is 218 x 27 inside a 220 x 28 cell. This leaves a 1-pixel line of the
            // base colour between rows, and the rows alternate between two shades.
            SetRGB(cr, r % 2 ? 80 : 86, r % 2 ? 84 : 90, r % 2 ? 92 : 99);
            cairo_rectangle(cr, left + 1, top + 28 * r + 1, 218, 27);
            cairo_fill(cr);
        }
        SetRGB(cr, 150, 154, 164);
        cairo_set_line_width(cr, 1);
        // Offsetting by half a pixel puts the 1-pixel outline on the pixels just outside the
        // column.
        cairo_rectangle(cr, left - 0.5, top - 0.5, 221, 28 * 9 + 1);
        cairo_stroke(cr);

        UseFont(cr, 15.5);
        Yellow(cr);
        // Each baseline sits 19.5 below its row's top. For example, row 0 is at 114 and row 8 at
        // 338, both inside their 28-pixel boxes.
        for (size_t r = 0; r < groups[g].size(); ++r)
            DrawText(cr, left + 10, top + 28 * r + 19.5, groups[g][r], Align::Left);
    }

    UseFont(cr, 16);
    Yellow(cr);
    DrawText(cr, kW / 2.0, 378, "[ Arrows ]  +  [ Enter/Return ]", Align::Centre);
    Rule(cr, 40, kW - 40, 393);
    UseFont(cr, 15);
    Yellow(cr);
    // Index 7 is the O of "Options", counting "[ O ]" and the two spaces after it. The next line
    // underlines the C of "Controls" in the same way.
    DrawText(cr, 42, 428, "[ O ]  Options Show/Hide", Align::Left, {7});
    DrawText(cr, kW / 2.0, 428, "[ C ]  Controls Show/Hide", Align::Centre, {7});
    // Right-aligned at kW - 42, this mirrors the left entry's 42-pixel margin. Index 14 is the Q
    // of QUIT.
    DrawText(cr, kW - 42, 428, std::string("[ Esc or Q ]  QUIT ") + kGame, Align::Right, {14});

    cairo_destroy(cr);
    return Finish(s);
}

// One briefing line, or two lines that belong together; `underline` marks one character of
// the first line (or -1).
struct Item {
    std::vector<std::string> lines;
    // The index of the underlined character in lines[0], or -1 for none. Later lines of an item
    // are never underlined.
    int underline = -1;
};

Item L(const std::string& a) {
    return {{a}, -1};
}
Item L2(const std::string& a, const std::string& b) {
    return {{a, b}, -1};
}
// Index 21 is the T of "Turbo", the word that names the T key.
Item Turbo() {
    return {{"Tailwind may require Turbo"}, 21};
}
// Index 0 underlines the D of "Drop", the word that names the D key.
Item Drop() {
    return {{"Drop Torpedo below Green"}, 0};
}

struct Card {
    std::string title;
    std::vector<Item> items;
};

// Missions reads exactly six cards, by index. Their order and titles match the third group of the
// options menu.
std::vector<Card> Cards() {
    const Item land = L("Land without Crashing");
    const Item noFighters = L("No Enemy Fighter Planes");
    const Item burst = L("Burst all Eight Balloons");
    const Item beware = L("Beware Winds, Loops, Stalls");
    const Item heavy = L("Heavy Torpedo Attached");
    const Item winds = L("Winds Random & Variable");
    const Item sink = L("Sink One of 2 Battleships");
    const Item low = L("Approach Low and Slow");
    const Item down = L("Down 2 of 3 Enemy Planes");
    return {
        {"Runway Torpedo",
         {heavy, L("Ground Runway Takeoff"), winds, Turbo(), L("Climb over Mountain"), sink, low,
          Drop(), down, land}},
        {"Catapult Torpedo",
         {heavy, L("Carrier Catapult Launch"), winds, Turbo(), L("Fog Shrouding Carrier"), sink,
          low, Drop(), down, land}},
        {"Terrain Torpedo",
         {heavy, L("Random Cruise Conditions"), winds, sink, low, Drop(), down, land}},
        {"Runway Balloons",
         {L2("8 Balloon Bombs Launched", "from 1 Enemy Battleship"), L("Balloons Target Runway"),
          L("Ground Runway Takeoff"), beware, Turbo(), L("Climb Mountain Slopes"), burst,
          noFighters, land}},
        {"Carrier Balloons",
         {L2("8 Balloon Bombs Launched", "from 1 Enemy Battleship"), L("Balloons Target Carrier"),
          L("Carrier Foggy Takeoff"), beware, Turbo(), L("Inverted Flying Possible"), burst,
          noFighters, land}},
        {"Patrol Balloons",
         {L2("8 Balloon Bombs Launched", "from 2 Enemy Battleships"),
          L2("Balloons Target Carrier First", "and Runway Second"), L("Random Ocean Patrolling"),
          beware, L("Inverted Flying Possible"), burst, noFighters, land}},
    };
}

// Six 220 x 400 briefing cards side by side, yellow on dark red-brown, never pure black.
RGBAImage Missions() {
    constexpr int kCell = 220, kH = 400;
    const std::vector<Card> cards = Cards();
    cairo_surface_t* s = NewSurface(kCell * 6, kH);
    cairo_t* cr = cairo_create(s);

    // One body size for all cards: the largest that fits the widest line.
    double body = 14.5;
    // The size starts at 14.5 and drops by 0.25 until the widest line of any card fits within
    // kCell - 26 = 194 pixels. That leaves 13 pixels either side of the centred text.
    for (;; body -= 0.25) {
        UseFont(cr, body);
        double widest = 0;
        for (const Card& c : cards)
            for (const Item& it : c.items)
                for (const std::string& line : it.lines)
                    widest = std::max(widest, TextWidth(cr, line));
        if (widest <= kCell - 26) break;
    }

    for (int k = 0; k < 6; ++k) {
        // Card k occupies columns 220k to 220k + 219, and mid is its centre line for all of its
        // centred text.
        const double x0 = kCell * k, mid = x0 + kCell / 2.0;
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, kH);
        cairo_pattern_add_color_stop_rgb(p, 0, 104 / 255.0, 40 / 255.0, 26 / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 62 / 255.0, 22 / 255.0, 16 / 255.0);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x0, 0, kCell, kH);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        SetRGB(cr, 196, 146, 56);
        cairo_set_line_width(cr, 2);
        // Two borders follow: a 2-pixel gold one inset 5 pixels, then a 1-pixel darker one on
        // half-pixel coordinates 8.5 pixels in.
        RoundedRect(cr, x0 + 5, 5, kCell - 10, kH - 10, 10);
        cairo_stroke(cr);
        SetRGB(cr, 140, 70, 40);
        cairo_set_line_width(cr, 1);
        RoundedRect(cr, x0 + 8.5, 8.5, kCell - 17, kH - 17, 7.5);
        cairo_stroke(cr);

        const Card& card = cards[k];
        UseFont(cr, 20);
        SetRGB(cr, 255, 222, 60);
        DrawText(cr, mid, 42, card.title, Align::Centre);
        SetRGB(cr, 196, 146, 56);
        // The 2-pixel divider under the title leaves 24 pixels at either side of the card.
        cairo_rectangle(cr, x0 + 24, 54, kCell - 48, 2);
        cairo_fill(cr);

        // Items spread over the card below the title; the two lines of an item stay close.
        constexpr double kInner = 17, kFirst = 86, kLast = 378;
        int extra = 0;
        // extra counts the second lines, each of which takes kInner rather than a full pitch.
        for (const Item& it : card.items) extra += static_cast<int>(it.lines.size()) - 1;
        const int n = static_cast<int>(card.items.size());
        // The pitch is capped at 34. For example, Runway Torpedo has 10 one-line items, so the
        // pitch is min(34, 292 / 9) = 32.44 and its items fill 86 to 378 exactly. Every card has
        // at least eight items, so n - 1 is never zero.
        const double pitch = std::min(34.0, (kLast - kFirst - extra * kInner) / (n - 1));
        // The leftover height is split above and below. For example, Terrain Torpedo has 8 items
        // at pitch 34, spanning 238, so y starts at 86 + 54 / 2 = 113. Patrol Balloons has 8 items
        // and 2 second lines, spanning 272, so y starts at 96.
        double y = kFirst + ((kLast - kFirst) - ((n - 1) * pitch + extra * kInner)) / 2;
        UseFont(cr, body);
        SetRGB(cr, 250, 214, 50);
        for (const Item& it : card.items) {
            for (size_t i = 0; i < it.lines.size(); ++i) {
                std::vector<int> under;
                if (i == 0 && it.underline >= 0) under.push_back(it.underline);
                DrawText(cr, mid, y, it.lines[i], Align::Centre, under);
                // Only the gap inside an item uses kInner. The step to the next item is pitch,
                // added after the last line.
                if (i + 1 < it.lines.size()) y += kInner;
            }
            y += pitch;
        }
    }
    cairo_destroy(cr);
    RGBAImage img = Finish(s);
    return img;
}

// The controls help. Its centre is the menu anchor; the pulsing box, 240 x 28 at (40, 209)
// from the centre, that is picture (344.5, 469), lies over the entry of the C key.
RGBAImage Controls() {
    constexpr int kW = 609, kH = 520;
    cairo_surface_t* s = NewSurface(kW, kH);
    cairo_t* cr = cairo_create(s);
    GreyPanel(cr, kW, kH, 26);

    UseFont(cr, 24);
    Yellow(cr);
    // Index 0 underlines the C of CONTROLS.
    DrawText(cr, kW / 2.0, 42, "CONTROLS:  [ Key ]", Align::Centre, {0});

    // Upper block: stick, throttle and gun, with the mouse and pad alternatives on the right.
    const char* upper[7][2] = {
        {"[ DN ]", "Pull Stick - Climb"},     {"[ UP ]", "Push Stick - Dive"},
        {"[ UP+DN ]", "Elevator Zero"},       {"[ RT ]", "Throttle Increase"},
        {"[ LF ]", "Throttle Decrease"},      {"[ RT+LF ]", "Throttle Zero"},
        {"[ Space ]", "Fire Gun - Military"},
    };
    // The upper rows have baselines 30 pixels apart, from 86 for row 0 to 266 for row 6.
    auto rowY = [](int i) { return 86.0 + 30 * i; };
    UseFont(cr, 16);
    Yellow(cr);
    for (int i = 0; i < 7; ++i) {
        DrawText(cr, 34, rowY(i), upper[i][0], Align::Left);
        DrawText(cr, 140, rowY(i), upper[i][1], Align::Left);
    }
    // Brackets tying each alternative to its rows.
    const int groups[3][2] = {{0, 2}, {3, 5}, {6, 6}};
    SetRGB(cr, 200, 176, 70);
    for (const auto& g : groups) {
        // Each bracket runs from 14 above its first baseline to 5 below its last. For rows 0 to 2
        // that is 72 to 151.
        const double y0 = rowY(g[0]) - 14, y1 = rowY(g[1]) + 5;
        cairo_rectangle(cr, 386, y0, 2, y1 - y0);
        cairo_rectangle(cr, 380, y0, 8, 2);
        cairo_rectangle(cr, 380, y1 - 2, 8, 2);
        cairo_fill(cr);
    }
    UseFont(cr, 14);
    SetRGB(cr, 236, 236, 228);
    // The captions sit on each group's first row. The yellow alternatives go on rows 1, 4 and 6.
    DrawText(cr, 400, rowY(0), "Down/Up", Align::Left);
    DrawText(cr, 400, rowY(3), "Vertical Scroll", Align::Left);
    UseFont(cr, 16);
    Yellow(cr);
    DrawText(cr, 400, rowY(1), "or Mouse or Pad", Align::Left);
    DrawText(cr, 400, rowY(4), "or Mouse Wheel", Align::Left);
    DrawText(cr, 400, rowY(6), "or Mouse Button", Align::Left);

    // The rule at y 300 separates the upper rows, which end at baseline 266, from the lower
    // blocks, which start at 360.
    Rule(cr, 30, kW - 30, 300);

    // Lower blocks: eight keys each, the first letter of each action underlined.
    const std::string quit = std::string("QUIT ") + kGame;
    const char* left[8][2] = {
        {"[ F ]", "Flaps Extend  10,20,30"}, {"[ R ]", "Retract Flaps  20,10,0"},
        {"[ G ]", "Gear Up/Down"},           {"[ H ]", "Hook Up/Down"},
        {"[ B ]", "Brakes  On/Off"},         {"[ W ]", "Wind Random On/Off"},
        {"[ T ]", "Turbo/Engine On/Off"},    {"[ D ]", "Drop Torpedo - Missions"},
    };
    // quit lives until the function returns, so the pointer taken from it stays valid while the
    // table is drawn.
    const char* right[8][2] = {
        {"[ Pg Up/Dn ]", "Zoom AirPlane"}, {"[ , . ]", "Scroll LF,RT,Center"},
        {"[ U ]", "Up/Dn Roll Over"},      {"[ V ]", "Visual Aids On/Off"},
        {"[ P ]", "Pause/Lives On/Off"},   {"[ O ]", "Options Show/Hide"},
        {"[ C ]", "Controls Show/Hide"},   {"[ Esc or Q ]", quit.c_str()},
    };
    // Row 6 of the right block (the C key) sits in the pulsing box, rows 469 to 497.
    auto lowY = [](int i) { return 486.0 - 21 * (6 - i); };
    constexpr double kRightX = 352, kRightEnd = 580, kLeftX = 30, kLeftEnd = 330;
    // The size starts at 16 and drops by 0.25 until both blocks fit their columns. A block's width
    // is its widest key, a 10-pixel gap and its widest action. The left block must end by 330 and
    // the right one by 580.
    double size = 16;
    for (;; size -= 0.25) {
        UseFont(cr, size);
        double keyR = 0, actR = 0, keyL = 0, actL = 0;
        for (int i = 0; i < 8; ++i) {
            keyR = std::max(keyR, TextWidth(cr, right[i][0]));
            actR = std::max(actR, TextWidth(cr, right[i][1]));
            keyL = std::max(keyL, TextWidth(cr, left[i][0]));
            actL = std::max(actL, TextWidth(cr, left[i][1]));
        }
        if (kRightX + keyR + 10 + actR <= kRightEnd && kLeftX + keyL + 10 + actL <= kLeftEnd) break;
    }
    UseFont(cr, size);
    // The key columns are measured again at the chosen size, because the widths found inside the
    // loop are out of scope here. Each block's actions start 10 pixels after its widest key.
    double keyR = 0, keyL = 0;
    for (int i = 0; i < 8; ++i) {
        keyR = std::max(keyR, TextWidth(cr, right[i][0]));
        keyL = std::max(keyL, TextWidth(cr, left[i][0]));
    }
    Yellow(cr);
    for (int i = 0; i < 8; ++i) {
        DrawText(cr, kLeftX, lowY(i), left[i][0], Align::Left);
        // Index 0 underlines the first character of each action, for example the F of "Flaps" and
        // the R of "Retract".
        DrawText(cr, kLeftX + keyL + 10, lowY(i), left[i][1], Align::Left, {0});
        DrawText(cr, kRightX, lowY(i), right[i][0], Align::Left);
        DrawText(cr, kRightX + keyR + 10, lowY(i), right[i][1], Align::Left, {0});
    }

    cairo_destroy(cr);
    return Finish(s);
}

// The game's name in large yellow capitals on black, kept inside the middle 500 columns that
// the title panel shows.
RGBAImage Title() {
    constexpr int kW = 518, kH = 136;
    cairo_surface_t* s = NewSurface(kW, kH);
    cairo_t* cr = cairo_create(s);
    SetRGB(cr, 0, 0, 0);
    cairo_paint(cr);

    std::string name = kGame;
    std::transform(name.begin(), name.end(), name.begin(), ::toupper);
    double size = 100;
    // The size drops one point at a time from 100 until the upper-cased name is at most 400 wide.
    // This keeps it clear of the speed lines and inside the middle 500 columns.
    for (;; size -= 1) {
        UseFont(cr, size);
        if (TextWidth(cr, name) <= 400) break;
    }
    cairo_text_extents_t e;
    cairo_text_extents(cr, name.c_str(), &e);
    // The text extents centre the glyphs' ink box, not the advance box, on the picture's centre.
    // Both x and y subtract the bearing, so the ink lands centred whatever the font's side
    // bearings.
    const double x = kW / 2.0 - e.x_bearing - e.width / 2;
    const double y = kH / 2.0 - e.y_bearing - e.height / 2;

    // Speed lines either side, a dark red shadow, then the gold letters with an orange edge.
    const double textLeft = x + e.x_bearing, textRight = textLeft + e.width;
    // Three lines sit 14 pixels apart, with opacity 1, 0.72 and 0.44. They are inset 16, 26 and 36
    // pixels from the edges and stop 10 pixels short of the letters.
    for (int i = 0; i < 3; ++i) {
        SetRGB(cr, 236, 170, 24, 1.0 - 0.28 * i);
        const double ly = kH / 2.0 - 16 + 14 * i, inset = 16 + 10 * i;
        cairo_rectangle(cr, inset, ly, textLeft - 10 - inset, 3);
        cairo_rectangle(cr, textRight + 10, ly, kW - inset - textRight - 10, 3);
        cairo_fill(cr);
    }
    // The shadow is offset by (4, 4) and filled first, so the gold letters drawn next cover all of
    // it but a lower-right edge.
    cairo_move_to(cr, x + 4, y + 4);
    cairo_text_path(cr, name.c_str());
    SetRGB(cr, 110, 30, 6);
    cairo_fill(cr);

    cairo_move_to(cr, x, y);
    cairo_text_path(cr, name.c_str());
    // The gold gradient runs from the top of the ink (y + y_bearing) down to the baseline.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y + e.y_bearing, 0, y);
    cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.97, 0.55);
    cairo_pattern_add_color_stop_rgb(gold, 0.5, 1.0, 0.86, 0.12);
    cairo_pattern_add_color_stop_rgb(gold, 1, 0.93, 0.60, 0.05);
    cairo_set_source(cr, gold);
    // fill_preserve keeps the letter path, so the orange edge strokes the same outlines the gold
    // filled.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    SetRGB(cr, 170, 80, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    cairo_destroy(cr);
    return Finish(s);
}

}  // namespace

// Every picture goes through Flatten with black before writing. The options menu is written as an
// RGB PNG and the missions as a JPEG, while the controls and title are written as RGBA PNGs.
void MakeMenuPictures(const std::string& dir) {
    RGBAImage options = Options();
    Flatten(options, 0, 0, 0);
    WritePng(dir + "/Options2.png", options, PngKind::RGB);

    RGBAImage missions = Missions();
    Flatten(missions, 0, 0, 0);
    WriteJpeg(dir + "/Missions.jpg", missions, 92);

    RGBAImage controls = Controls();
    Flatten(controls, 0, 0, 0);
    WritePng(dir + "/Controls2.png", controls, PngKind::RGBA);

    RGBAImage title = Title();
    Flatten(title, 0, 0, 0);
    WritePng(dir + "/Title2.png", title, PngKind::RGBA);
}

}  // namespace picb
