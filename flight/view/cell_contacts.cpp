// The per-cell contact tests: each cell's ground tile and water surface are placed in the
// collision layers exactly as drawn and tested against the player's parts.
#include "flight/view/cell_contacts.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/battleship.h"
#include "flight/view/main_gear.h"
#include "flight/view/opening.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/tail_hook.h"
#include "flight/view/tail_wheel.h"
#include "flight/view/terrain_strip.h"
#include "game/arith.h"
#include "game/images.h"
#include "platform/collide.h"
#include "platform/draw.h"

namespace {

constexpr int kBarrierCell = 10567;  // the carrier's crash barrier, world x 84,536 ft

enum Layer : uint32_t {
    kBody = 1,
    kMainWheel = 2,
    kTailWheel = 4,
    kHook = 8,
    kUnderside = 64,
};

bool Touches(Image* image, float x, float y, int frame, uint32_t layers) {
    return !CollideImage(image, Int(x), Int(y), frame, layers, 0).empty();
}

bool TileTest(int j, uint32_t layers) {
    return Touches(Surface, XBRK, YBRK, CT[j], layers);
}

bool WaterTest(uint32_t layers) {
    return Touches(Surface, XBRK, YWAV, 5, layers);
}

// The least shift of cell j's tile, up to `most` pixels, that turns its test against the layers
// over: down (away from the part) when it touches, up (towards it) when it does not. most + 1
// when no shift within reach does.
int32_t ShiftToTurn(int j, uint32_t layers, bool touching, int32_t most) {
    const int x = Int(XBRK), y = Int(YBRK);
    for (int32_t k = 1; k <= most; ++k)
        if (!CollideImage(Surface, x, y + (touching ? k : -k), CT[j], layers, 0).empty() !=
            touching)
            return k;
    return most + 1;
}

// The reach of a part at cell j, folded into what earlier cells gave: how deep it went at the
// cell it touches (its test stops there), else the nearest ground among those it does not.
void NoteReach(int32_t& reach, int j, uint32_t layers, bool hit) {
    const int32_t most = std::max(1, static_cast<int32_t>(std::ceil(20.0 * dT * GG_4)));
    reach = hit ? ShiftToTurn(j, layers, true, most)
                : std::min(reach, ShiftToTurn(j, layers, false, most));
}

bool Near(float a, float b, float window) {
    return std::fabs(a - b) < window;
}

void MidAirTest() {
    const int last = PLANS < kAircraft ? PLANS : kAircraft - 1;
    for (int p = 1; p <= last; ++p) {
        if (TouchBody != 0 || !Near(XO[0], XO[p], GG_220) || !Near(YO[0], YO[p], GG_220)) continue;
        if (ImagesCollide2(NavPlane, Int(XO[0]), Int(YO[0]), 0, RR[0], GG, GG, AirPlane, Int(XO[p]),
                           Int(YO[p]), 0, RR[p], GG, GG)) {
            TouchBody = 1;
            DOWN[0] = 1;
            DOWN[p] = 1;
            BUMP = 1;
        }
    }
}

void HullTest() {
    if (!(OPTS > 1 && OCEAN != 0 && TouchBody == 0 && Near(XO[0], XBS, GG_220))) return;
    SetRotation(RBS);
    SetScale(GG_2, GG_2);
    if (Touches(BattleShip, XBS, HullDrop(), 0, kBody)) TouchBody = 1;
}

// ft/s: a scraping underside lifts the plane 0.25 ft each frame of a 60 Hz display, as far in
// a second at any frame step; at 0.25 ft a frame, 2 ms frames lifted it eight times as fast,
// so that it floated on its underside with its wheels hanging and its brake slipping.
constexpr double kUndersideLift = 15;
double lifted = 0;  // ft the underside lifted the plane in this frame

// The underside's lift at a cell it touches, ft. A frame longer than a 60 Hz display's lifts
// it no further than it is in the ground where the plane now is, and at least a display
// frame's lift. The contact tests see the plane where the view drew it, a frame back: a long
// frame's whole lift, seen a frame late, carried the plane feet above where it touched.
double UndersideLift() {
    const double lift = kUndersideLift * dT;
    if (dT * 60 <= 1) return lift;
    const double behind = YO[0] - (YOS + static_cast<double>(GG_4) * YY[0]);  // px
    const double depth = (ReachSkid - behind) / GG_4;
    return std::min(lift, std::max(kUndersideLift / 60, depth));
}

// The cosine of the angle between the plane's body and the cell's slope: beyond kLevel either
// way (within 25.84 degrees) the plane lies along the ground, upright or inverted.
constexpr double kLevel = 0.9;
double AlongCell(int j) {
    return std::cos((static_cast<double>(RR[0]) - RT[j]) * kDegToRad);
}

}  // namespace

int32_t ReachSkid = kFarReach, ReachWheel = kFarReach, ReachTail = kFarReach;

void ResetReach() {
    ReachSkid = ReachWheel = ReachTail = kFarReach;
    lifted = 0;
}

bool UndersideCarries() {
    return TouchSkid != 0 && SCRAPE == 31;
}

float UndersideShare() {
    return static_cast<float>(std::min(1.0, lifted / (kUndersideLift * dT)));
}

float HullDrop() {
    return static_cast<float>(SinkingDrop(ShipFound));
}

void CellContactTests(int k, int j, bool scrapeGate) {
    // Underside: within 25.84 degrees of the cell's slope, upright or inverted.
    if (scrapeGate && Near(XO[0], XBRK, GG_125) && std::fabs(AlongCell(j)) > kLevel) {
        JL = j;
        const bool hit = TileTest(j, kUnderside);
        NoteReach(ReachSkid, j, kUnderside, hit);
        if (hit) {
            TouchSkid = 1;
            // On its wheels the plane is not scraping, though its underside line meets the
            // ground's pixel row between them.
            if (!StandsOn(XBRK)) SCRAPE = 31;
            LM[0] = static_cast<float>(UPDN[0] * (static_cast<double>(XBRK) - XO[0]) / GG_8);
            if (CT[j] > 2) DIRT = 1;
            const double lift = UndersideLift();
            YY[0] = static_cast<float>(YY[0] - lift);
            lifted += lift;
        } else {
            LM[0] = 4;
        }
    }
    if (TouchWheel == 0 && TouchWheelW == 0 && !UndersideCarries() && Near(XM, XBRK, GG_32)) {
        JL = j;
        const bool hit = TileTest(j, kMainWheel);
        NoteReach(ReachWheel, j, kMainWheel, hit);
        if (hit) {
            TouchWheel = 1;
            if (CT[j] > 2) DIRT = 1;
        }
        if (WaterTest(kMainWheel)) TouchWheelW = 1;
    }
    if (TouchTail == 0 && !UndersideCarries() && Near(XR, XBRK, GG_16)) {
        const bool hit = TileTest(j, kTailWheel);
        NoteReach(ReachTail, j, kTailWheel, hit);
        if (hit) TouchTail = 1;
    }
    if (TouchHook == 0 && Near(XH, XBRK, GG_16) && TileTest(j, kHook)) TouchHook = 1;

    switch (Cont6) {
        case 0:  // the body against the ground and the water
            if (TouchBody == 0 && TouchSkid == 0 && TouchBodyW == 0 && Near(XO[0], XBRK, GG_125)) {
                // Nor is its body meeting the ground it stands on a crash.
                if (TileTest(j, kBody) && !StandsOn(XBRK)) TouchBody = 1;
                if (WaterTest(kBody)) TouchBodyW = 1;
            }
            break;
        case 1:
            if (k == 0) MidAirTest();
            break;
        case 2:  // the carrier's barrier, then propeller strikes (none on the wheels)
            if (OCEAN != 0 && TouchBody == 0 && j == kBarrierCell &&
                Touches(BarrierT, XBRK, YBRK, 0, kBody))
                TouchBody = 1;
            // An underside contact that does not scrape strikes no propeller either.
            if (Near(XO[0], XBRK, GG_96) && UndersideCarries() && CRASH == 0 && RR[0] > 0)
                ColProp = static_cast<uint8_t>(ColProp + 1);
            break;
        case 3:
            if (k == 0) HullTest();
            break;
        case 5:  // the propeller lost to strikes
            if (ColProp > 23 && NOPROP == 0) {
                NOPROP = 1;
                ContD = 1;
            }
            break;
        default:
            break;
    }
}
