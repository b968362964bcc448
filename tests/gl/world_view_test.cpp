// The world view's pixels read back at set places: sea and ground lines, runway tiles and
// lights, the carrier, the atoll's palms, the backdrop, the volcanoes and the guide lines.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "flight/view/background_scenery.h"
#include "flight/view/sea_course.h"
#include "flight/view/terrain_strip.h"
#include "game/images.h"
#include "tests/support/world_view_scene.h"

namespace {

constexpr double kTan3 = 0.052407779283041196;  // tan 3 degrees

// Rows of a surface swatch's bar, relative to the tile's handle row, in picture pixels.
struct Bar {
    int top, bottom;  // first row of the bar, and the row after its last
};

Bar SurfaceBar(int frame) {
    const Pixmap* p = ImagePixmap(Surface, frame);
    Bar bar{-1, -1};
    for (int y = 0; y < p->height; ++y) {
        const bool solid = p->Row(y)[17 * 4 + 3] > 0;
        if (solid && bar.top < 0) bar.top = y;
        if (solid) bar.bottom = y + 1;
    }
    const int handle = static_cast<int>(ImageHandleY(Surface));
    return {bar.top - handle, bar.bottom - handle};
}

// A picture pixel tinted by the colour and drawn at alpha a over the sky.
Rgb Tinted(const uint8_t* px, const Rgb& tint, double a, const Rgb& under = kSky) {
    return Blend({px[0] * tint.r / 255, px[1] * tint.g / 255, px[2] * tint.b / 255}, a, under);
}

// The ground column of cell j: its grey-white picture tinted with the cell's colour.
Rgb GroundColour(int j) {
    return Tinted(ImagePixmap(UnderG, 0)->Row(0), {CB[j][0], CB[j][1], CB[j][2]}, 0.995);
}

enum class Swatch { Runway, Red, Green, Other };

Swatch Classify(const Rgb& c) {
    if (c.r > 170 && c.g > 170 && c.b > 170) return Swatch::Runway;
    if (c.r > 140 && c.g < 90 && c.b < 90) return Swatch::Red;
    if (c.g > 100 && c.r < 80 && c.b < 80) return Swatch::Green;
    return Swatch::Other;
}

// A palm frond's green over the sky; the carrier, the volcanoes, the deck's lights at their
// own heights and the sky are never this.
bool Leafy(const Rgb& c) {
    return c.g > c.r + 25 && c.g > c.b + 10;
}

class WorldViewPixels : public WorldViewScene {
protected:
    // Where a picture's edge lands, in pixels, give or take the filtering of a picture drawn
    // smaller than its own size.
    static double EdgeTolerance() { return 1.5 + (GG < 1 ? 1 : 0); }

    // Screen x of terrain cell j's world x, 8 j ft, on the side of the wrap that the view
    // shows: where the cell's tile and column have their handles.
    static double CellX(int j) {
        double d = 8.0 * j - XOS;
        if (d < -84480) d += kWorldLength;
        return d * GG_4;
    }

    // Over the open sea: sky down to the water in every column, the water's top between the
    // crests (low waves, 6 ft) and the sea line, water down to the world view's last row and
    // nothing below it. The troughs touch the sea line at seaRow.
    void ExpectOpenSea(double seaRow) {
        const int bottom = ViewRows();
        const Bar bar = SurfaceBar(5);
        const Pixmap* waves = ImagePixmap(Waves, 0);
        const Rgb water = Tinted(waves->Row(0), {80, 100, 200}, 0.875);
        int lowestTop = -1, highestTop = GH;
        for (int x = 0; x < GW; x += 5) {
            const int top = FirstNonSky(x);
            ASSERT_GE(top, 0) << "no water in column " << x;
            lowestTop = std::max(lowestTop, top);
            highestTop = std::min(highestTop, top);
            for (int y = static_cast<int>(seaRow + GG * bar.bottom) + 2; y < bottom; y += 3)
                ASSERT_TRUE(Near(Px(x, y), water, 3)) << "column " << x << " row " << y;
            ASSERT_TRUE(Sky(x, bottom)) << "column " << x << " below the world view";
        }
        const double tolerance = EdgeTolerance();
        EXPECT_NEAR(lowestTop, seaRow + GG * bar.top, tolerance);
        EXPECT_GE(highestTop, seaRow - 24 * GG + GG * bar.top - tolerance);
        EXPECT_LT(highestTop, seaRow - 18 * GG + GG * bar.top);
    }

    // Land cell j at its tile centre column: sky down to its tile, which lies on the ground
    // line, then the cell's ground colour from under the tile down to the world view's last
    // row, and nothing below.
    void ExpectGroundColumn(int j) {
        const int x = static_cast<int>(std::floor(CellX(j)));
        const double line = YOS + GG * YT[j];
        const double slope = std::cos(RT[j] * 0.017453292519943295);
        const Bar bar = SurfaceBar(CT[j]);
        const Rgb ground = GroundColour(j);
        const double tolerance = EdgeTolerance();
        EXPECT_NEAR(FirstNonSky(x), line + GG * bar.top / slope, tolerance) << "cell " << j;
        const int bottom = ViewRows();
        for (int y = static_cast<int>(std::ceil(line + GG * bar.bottom / slope + tolerance));
             y < bottom; ++y)
            ASSERT_TRUE(Near(Px(x, y), ground, 3)) << "cell " << j << " row " << y;
        EXPECT_TRUE(Sky(x, bottom)) << "cell " << j;
    }
};

TEST_F(WorldViewPixels, TheSeaLineAndTheGroundLinesLieWhereTheCameraPutsThem) {
    // Over the open sea, far from the volcanoes and past the approach lines' reach: row YOB
    // while the view is not lifted, lower by the lift once it is.
    struct Sea {
        int zoom;
        double height;  // ft
        bool lifted;
    };
    for (const Sea& c :
         {Sea{2, 30, false}, Sea{5, 30, false}, Sea{9, 30, false}, Sea{9, 77, true}}) {
        SCOPED_TRACE(testing::Message() << "sea, zoom " << c.zoom << ", " << c.height << " ft");
        Place(1, 108000, c.height, c.zoom);
        YOV = YOM;
        Draw();
        if (c.lifted) {
            ASSERT_GT(YG, 5);
            EXPECT_FLOAT_EQ(YOS, YOB + YG);
        } else {
            EXPECT_EQ(YG, 0);
            EXPECT_EQ(YOS, YOB);
        }
        EXPECT_EQ(YOB, 0.75f * GH);
        ExpectOpenSea(YOS);
    }

    // Over land, the first mountain's descent (past the home runway's approach line and the
    // backdrop), the view's ground reference settled on the ground under the plane.
    for (int zoom : {3, 8}) {
        SCOPED_TRACE(testing::Message() << "land, zoom " << zoom);
        Place(1, 30000, 0, zoom);
        const int under = TerrainCell(XX[0]);
        YY[0] = 0.25f * YT[under] - 40;
        SettleGround(YT[under]);
        const float reference = YOG;
        Draw();
        ASSERT_EQ(YG, 0);
        EXPECT_FLOAT_EQ(YOS, YOB - reference);
        const int first = static_cast<int>(XOS / 8) + 1;
        int checked = 0;
        for (int j = first; CellX(j) < GW - 1; j += 3) {
            ASSERT_LT(YT[j], 250);
            if (std::fabs(RT[j]) > 8) continue;
            ExpectGroundColumn(j);
            ++checked;
        }
        EXPECT_GT(checked, 10);
    }
}

TEST_F(WorldViewPixels, RunwayTilesAndEndLightsLieOnTheirCells) {
    struct Case {
        const char* what;
        int mission;
        int firstCell, lastCell;
        int lights;  // light cells expected among them
    };
    const Case cases[] = {
        {"home runway, west end", 1, 0, 20, 5},
        {"home runway, east end", 1, 310, 329, 5},
        {"atoll runway, west end", 6, 10560, 10580, 5},
        {"atoll runway, east end", 6, 10870, 10889, 5},
        {"carrier deck, stern", 12, 10560, 10575, 4},
        {"carrier deck, bow", 12, 10650, 10668, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.mission, 0, 30, 9);
        const double left = 8.0 * c.firstCell - 20;
        LeftEdgeAt(left < 0 ? left + kWorldLength : left);
        Draw();
        int lights = 0;
        for (int j = c.firstCell; j <= c.lastCell; ++j) {
            const Bar bar = SurfaceBar(CT[j]);
            const double y = YOS + GG * YT[j] + GG * (bar.top + bar.bottom) / 2.0;
            const Swatch want = CT[j] == 1   ? Swatch::Red
                                : CT[j] == 2 ? Swatch::Green
                                             : Swatch::Runway;
            lights += want != Swatch::Runway;
            // Under a tile on a ground column the column's own colour begins.
            if (CB[j][0] > 0) {
                const Rgb ground = GroundColour(j);
                const int x = static_cast<int>(CellX(j));
                int first = static_cast<int>(y);
                while (first < GH && !Near(Px(x, first), ground, 3)) ++first;
                EXPECT_NEAR(first, YOS + GG * YT[j] + GG * bar.bottom, EdgeTolerance())
                    << "cell " << j;
            }
            for (double dx : {-8.0 * GG, 0.0, 8.0 * GG}) {
                const double x = CellX(j) + dx;
                ASSERT_TRUE(OnScreen(x)) << "cell " << j;
                const Rgb px = Px(static_cast<int>(x), static_cast<int>(y));
                EXPECT_EQ(Classify(px), want)
                    << "cell " << j << " type " << int(CT[j]) << " at +" << dx << " px: " << px.r
                    << "," << px.g << "," << px.b;
            }
            if (want != Swatch::Runway) {
                // A light shows from its tile's left edge to where the next cell's tile, drawn
                // over it, begins: 17 and 15 times GG either side of the cell's x.
                const int row = static_cast<int>(y);
                int from = static_cast<int>(CellX(j) - 25 * GG);
                int to = static_cast<int>(CellX(j) + 25 * GG);
                while (from < to && Classify(Px(from, row)) != want) ++from;
                while (to > from && Classify(Px(to, row)) != want) --to;
                EXPECT_NEAR(from, CellX(j) - 17 * GG, EdgeTolerance()) << "cell " << j;
                EXPECT_NEAR(to + 1, CellX(j) + 15 * GG, EdgeTolerance()) << "cell " << j;
            }
        }
        EXPECT_EQ(lights, c.lights);
    }
}

TEST_F(WorldViewPixels, TheCarrierRidesOnTheSeaLineAndPalmsGrowOnlyOnTheAtollCourse) {
    // The carrier alone over the sky, its stern at the left of the screen.
    Place(12, 0, 100, 9);
    LeftEdgeAt(84480 - 30);
    const Pixmap* picture = ImagePixmap(Carrier, 0);
    DrawStage(AircraftCarrier);
    const double px = GG_44;  // screen pixels per picture pixel
    auto dark = [](const Rgb& c) { return c.r < 85; };
    auto red = [](const Rgb& c) { return c.r > c.g + 40; };

    // The stern: the first drawn column of the hull's row 130 lies at world x 84,480.
    int stern = 0;
    while (stern < picture->width && picture->Row(130)[stern * 4 + 3] == 0) ++stern;
    const int row130 = static_cast<int>(YOS - (156 - 130.5) * px);
    int drawnFrom = 0;
    while (drawnFrom < GW && Sky(drawnFrom, row130)) ++drawnFrom;
    EXPECT_NEAR(drawnFrom, ScreenX(84480) + stern * px, px / 2 + 1);

    for (int column : {60, 150, 250}) {
        SCOPED_TRACE(testing::Message() << "picture column " << column);
        const int sx = static_cast<int>(ScreenX(84480 + 1.1 * (column + 0.5)));
        // The waterline: the dark boot-top's rows 154-156 straddle the sea line, the red
        // bottom begins a picture row below it.
        int y = static_cast<int>(YOS - 10 * px);
        while (y < GH && !dark(Px(sx, y))) ++y;
        EXPECT_NEAR(y, YOS - 2 * px, px / 2 + 1);
        while (y < GH && !red(Px(sx, y))) ++y;
        EXPECT_NEAR(y, YOS + px, px / 2 + 1);
        // The flight deck: the picture's top edge lies on the deck cells' ground line.
        const int j = TerrainCell(84480 + 1.1 * (column + 0.5));
        const int deck = FirstNonSky(sx, static_cast<int>(YOS - 80 * px));
        EXPECT_NEAR(deck, YOS + GG * YT[j], 10 * GG);
    }

    // 2,000 ft up the carrier is not drawn; a foot lower it is. (The view, lifted that high,
    // is brought back to the sea line to look.)
    for (double height : {2000.0, 1999.0}) {
        YY[0] = static_cast<float>(-height);
        DrawStage(AircraftCarrier, [] { YOS = YOB; });
        const int waterline = static_cast<int>(YOS - px);
        EXPECT_EQ(Sky(GW / 2, waterline), height >= 2000) << height << " ft";
    }

    // The sea-course gate: the atoll's palms on the atoll course over the ocean zone only.
    struct Case {
        const char* what;
        int mission;
        double height;  // ft
        int ocean;
        bool trees;
    };
    const Case cases[] = {
        {"atoll course", 6, 30, 1, true},
        {"atoll course, view lifted", 6, 350, 1, true},
        {"atoll course outside the ocean zone", 6, 30, 0, false},
        {"carrier course", 15, 30, 1, false},
        {"combat missions", 21, 30, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.mission, 0, c.height, 5);
        LeftEdgeAt(84700);
        OCEAN = static_cast<uint8_t>(c.ocean);
        Draw();
        if (c.height > 300) {
            ASSERT_GT(YG, 30);
        }
        // The fronds' rows 6-21 of the 72-row picture, whose handle is at row 70.
        const double handle = GHG + YG - GG_96;
        const int top = static_cast<int>(handle - 64 * GG_4);
        const int bottom = static_cast<int>(handle - 49 * GG_4);
        auto leaves = [&](double centre) {
            int n = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = static_cast<int>(centre - 26 * GG_4); x < centre + 25 * GG_4; ++x)
                    n += Leafy(Px(x, y));
            return n;
        };
        const double area = (bottom - top) * 51 * GG_4;
        int trees = 0;
        for (int k = 0; k < 8; ++k) {
            const double x = ScreenX(84476 + 300.0 * (k + 1));
            if (x - 30 * GG_4 < 0 || x + 150 * GG_4 + 30 * GG_4 >= GW) continue;
            ++trees;
            if (c.trees) {
                EXPECT_GT(leaves(x), 0.15 * area) << "tree " << k;
            } else {
                EXPECT_EQ(leaves(x), 0) << "tree " << k;
            }
            EXPECT_EQ(leaves(x + 150 * GG_4), 0) << "between tree " << k << " and the next";
        }
        EXPECT_GE(trees, 2);
    }
}

TEST_F(WorldViewPixels, TheBackdropRepeatsAtHalfOpacityOutsideTheOceanZoneVolcanoesInside) {
    Place(1, 3000, 20, 9);
    // Three views 5,000 ft apart, the first across the wrap point.
    std::vector<std::unique_ptr<Pixmap, void (*)(Pixmap*)>> views;
    for (float left : {kWorldLength - 2000, 3000.0f, 8000.0f}) {
        DrawStage(BackgroundScenery, [left] { XOS = left; });
        views.push_back(std::move(frame_));
    }
    const int top = static_cast<int>(YOS - 300 * GG_4) - 2;
    int drawn = 0, differing = 0;
    for (int y = std::max(0, top); y < YOS; y += 2)
        for (int x = 0; x < GW; x += 2) {
            const uint8_t* a = views[0]->Row(y) + x * 4;
            for (int v = 1; v < 3; ++v) {
                const uint8_t* b = views[v]->Row(y) + x * 4;
                differing += std::abs(a[0] - b[0]) > 2 || std::abs(a[1] - b[1]) > 2 ||
                             std::abs(a[2] - b[2]) > 2;
            }
            drawn += !Near({a[0], a[1], a[2]}, kSky, 3);
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(drawn, 1000);

    // At x 3,000 ft the view shows cells 24-26; inside each, picture pixels of the opaque
    // lower rows are the half blend of the picture over the sky.
    frame_ = std::move(views[1]);
    XOS = 3000;
    int checked = 0;
    for (int k = 24; k <= 26; ++k) {
        const Pixmap* cell = ImagePixmap(Tormeg, k % 40);
        for (int v = 60; v < 118; v += 7)
            for (int u = 2; u < 48; u += 5) {
                const uint8_t* t = cell->Row(v) + u * 4;
                auto close = [t](const uint8_t* o) {
                    return std::abs(t[0] - o[0]) < 24 && std::abs(t[1] - o[1]) < 24 &&
                           std::abs(t[2] - o[2]) < 24;
                };
                if (t[3] != 255 || !close(t - 4) || !close(t + 4) || !close(t - cell->Pitch()) ||
                    !close(t + cell->Pitch()))
                    continue;
                const Rgb pic{t[0], t[1], t[2]};
                if (Near(pic, kSky, 40)) continue;
                const double x = ScreenX(125.0 * k) + (u + 0.5 - 25) * GG_10;
                const double y = YOS + (v + 0.5 - 120) * GG_10;
                if (!OnScreen(x)) continue;
                const Rgb got = Px(static_cast<int>(x), static_cast<int>(y));
                EXPECT_TRUE(Near(got, Blend(pic, 0.5, kSky), 3))
                    << "cell " << k << " pixel " << u << "," << v << ": " << got.r << "," << got.g
                    << "," << got.b << " for " << pic.r << "," << pic.g << "," << pic.b;
                ++checked;
            }
    }
    EXPECT_GT(checked, 20);

    // Which of the two the zone shows.
    struct Case {
        const char* what;
        int mission;
        double x;  // ft, the middle of the screen
        int ocean;
        bool drawn;
    };
    const Case cases[] = {
        {"backdrop, outside the ocean zone", 1, 1567, 0, true},
        {"backdrop's place, ocean zone", 1, 1567, 1, false},
        {"volcano at mile 17, ocean zone", 12, 89760, 1, true},
        {"volcano's place, outside the ocean zone", 12, 89760, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.mission, c.x, 30, 2);
        OCEAN = static_cast<uint8_t>(c.ocean);
        Draw();
        // 30 to 150 ft above the sea over the left half of the screen, or around the
        // volcano's middle.
        const bool volcano = c.x > 42240;
        const int x0 = volcano ? GW * 5 / 12 : 0, x1 = volcano ? GW * 7 / 12 : GW / 2;
        int area = 0, scenery = 0;
        for (int y = static_cast<int>(ScreenYAbove(150)); y < ScreenYAbove(30); ++y)
            for (int x = x0; x < x1; x += 2) {
                ++area;
                scenery += !Sky(x, y);
            }
        if (c.drawn) {
            EXPECT_GT(scenery, area / 2);
        } else {
            EXPECT_EQ(scenery, 0);
        }
    }
}

TEST_F(WorldViewPixels, GuideLinesStandAtTheirHeightsInTheMissionsThatShowThem) {
    struct Case {
        const char* what;
        int mission;
        float left;  // ft, world x of the screen's left edge
        int afloat;  // battleships afloat: bit 1 the first, bit 2 the second
        bool shown, green;
        double at0, slope;  // the line's height above the sea at world x 0, its rise per ft
        std::vector<double> xs;
    };
    const double home = 1.15 * kTan3;
    // Sampled clear of the battleships' hulls, which stand over the lines within 70 ft of
    // 63,360 and 105,600 ft.
    const std::vector<double> firstShip{62900, 63100, 63250}, secondShip{105100, 105300, 105450};
    const Case cases[] = {
        // Red approach lines: onto the carrier's deck, the atoll runway's two ends and the
        // home runway's two ends (low peaks), each meeting the sea or the runway where its
        // lights are.
        {"carrier approach",
         12,
         83650,
         6,
         true,
         false,
         85701.25 * kTan3,
         -kTan3,
         {83700, 83950, 84200}},
        {"atoll approach from the west",
         6,
         83650,
         0,
         true,
         false,
         13.25 + 84771.25 * kTan3,
         -kTan3,
         {83700, 83950, 84200}},
        {"atoll approach from the east",
         6,
         87000,
         0,
         true,
         false,
         13.25 - 86831.25 * kTan3,
         kTan3,
         {87200, 87400, 87600}},
        {"home runway from the east",
         1,
         4000,
         0,
         true,
         false,
         -2555 * home,
         home,
         {4100, 4300, 4550}},
        {"home runway from the west",
         1,
         167360,
         0,
         true,
         false,
         169015 * kTan3,
         -kTan3,
         {167400, 167700, 167950}},
        // The green bombing height, 80.6 ft, near a battleship afloat in missions 21-23.
        {"bombing height, first ship", 21, 62800, 2, true, true, 80.6, 0, firstShip},
        {"bombing height, second ship", 22, 105000, 4, true, true, 80.6, 0, secondShip},
        {"first ship sunk", 21, 62800, 4, false, true, 80.6, 0, firstShip},
        {"second ship sunk", 22, 105000, 2, false, true, 80.6, 0, secondShip},
        {"balloon mission", 24, 62800, 6, false, true, 80.6, 0, firstShip},
        {"carrier course", 12, 62800, 6, false, true, 80.6, 0, firstShip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.mission, 0, 30, 6);
        LeftEdgeAt(c.left);
        BATTL[1] = c.afloat & 2 ? 1 : 0;
        BATTL[2] = c.afloat & 4 ? 1 : 0;
        Draw();
        auto onLine = [&c](const Rgb& p) {
            return c.green ? p.g > p.r + 40 && p.b < 215 : p.r > p.g + 40 && p.r > p.b + 15;
        };
        for (double wx : c.xs) {
            const double height = c.at0 + c.slope * wx;
            const int sx = static_cast<int>(ScreenX(wx));
            ASSERT_TRUE(OnScreen(sx)) << "x " << wx;
            const double sy = ScreenYAbove(height);
            int run = 0;
            double sum = 0;
            for (int y = static_cast<int>(sy) - 30; y <= sy + 30; ++y)
                if (onLine(Px(sx, y))) {
                    ++run;
                    sum += y + 0.5;
                }
            if (!c.shown) {
                EXPECT_EQ(run, 0) << "a line at x " << wx;
                continue;
            }
            ASSERT_GT(run, 0) << "no line at x " << wx;
            EXPECT_NEAR(sum / run, sy, 1.5) << "x " << wx << ", " << height << " ft";
            EXPECT_NEAR(run, 8 * GG, 2) << "x " << wx << ": 2 ft wide";
        }
    }
}

// A display twice as tall as the Xvfb screen: the game draws into its own buffer.
class TallWorldView : public WorldViewPixels {
protected:
    void SetUp() override { Open(1200, 2160); }
};

TEST_F(TallWorldView, TheSeaLineWaterAndGroundColumnsReachTheViewsBottom) {
    Place(1, 108000, 30, 4);
    Draw();
    EXPECT_EQ(YOS, 1620);
    ExpectOpenSea(YOS);

    // High waves at the closest zoom: the water, a picture 256 rows tall, still reaches the
    // view's last row under the crests, which stand more than 256 rows above it.
    Place(1, 108000, 30, 9);
    WAVE = 3;
    Draw();
    int crest = GH;
    for (int x = 0; x < GW; x += 3) {
        crest = std::min(crest, FirstNonSky(x));
        EXPECT_FALSE(Sky(x, ViewRows() - 1)) << "column " << x;
        EXPECT_TRUE(Sky(x, ViewRows())) << "column " << x;
    }
    EXPECT_LT(crest, ViewRows() - 256);

    // High ground near the top of the world view: the columns, 1,440 rows tall as pictures,
    // still reach its last row, 1,687.
    Place(1, 30000, 60, 4);
    float highest = 0;
    int firstCell = 0;
    DrawStage(TerrainStrip, [&] {
        firstCell = TerrainCell(XOS);
        for (int j = firstCell; j <= firstCell + BRICKS; ++j) highest = std::min(highest, YT[j]);
        YOS = 40 - GG * highest;
    });
    ASSERT_LT(YOS + GG * highest, ViewRows() - 1440);
    int checked = 0;
    for (int j = firstCell + 1; CellX(j) < GW - 1; j += 3) {
        if (std::fabs(RT[j]) > 8) continue;
        ExpectGroundColumn(j);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
