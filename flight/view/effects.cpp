// The world view's particle effects: one ring of 128 sparks shared by the scrape and the
// spray, and rings of 64 smoke puffs for the four aircraft and the explosion column. A
// particle is only a slot; each call moves every slot, launches the one at the ring index
// anew and advances the index.
#include "flight/view/effects.h"

#include <algorithm>
#include <cmath>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/ground_contact.h"
#include "flight/view/opening.h"
#include "game/arith.h"
#include "game/images.h"
#include "game/settings.h"
#include "platform/draw.h"
#include "platform/random.h"

namespace {

// --- Sparks and spray ---

struct SparkKind {
    // Horizontal screen origin of the whole ring, px; RunSparks always puts the vertical origin at
    // YO[0] + GG_16.
    float originX;
    float gravity;  // px/s^2
    bool drawn;     // the draw condition of this call
};

// Moves every slot, then draws them. The slot at NSP is launched anew: x random within ±8 px, y 0,
// velocity zeroed, then one frame's kick. Every other slot gets a ±200 jitter plus the gravity.
void RunSparks(const SparkKind& kind) {
    SetOrigin(kind.originX, YO[0] + GG_16);
    // Clamped at 0 before the root so a negative XAd[0] cannot give NaN. Example: XAd[0] = 400
    // gives v = 20·GG.
    const double v = std::sqrt(std::max(0.0f, XAd[0])) * GG;
    const float s = Sgn(XXd[0]);
    for (int k = 0; k < kSparks; ++k) {
        // Walks the ring from NSP, so k == 0 is always the slot at the ring index.
        const int i = (NSP + k) % kSparks;
        double ax, ay;
        if (k == 0) {
            const int r1 = Rand(-200, 200);
            XSPd[i] = 0;
            XSP[i] = static_cast<float>(Rand(-8, 8));
            const int r2 = Rand(-200, 200);
            YSPd[i] = 0;
            YSP[i] = 0;
            // The launch kick is -500·v along s and -500·v in y, plus jitter. With v = 20 and dT =
            // 1/60, the new spark leaves at about 167 px/s on each axis.
            ax = -500 * v * s + r1;
            ay = -500 * v + r2;
        } else {
            ax = Rand(-200, 200);
            ay = Rand(-200, 200) + static_cast<double>(kind.gravity);
        }
        XSPd[i] = static_cast<float>(XSPd[i] + ax * dT);
        YSPd[i] = static_cast<float>(YSPd[i] + ay * dT);
        // Each spark also carries -v·s on top of its own velocity, so it falls behind against the
        // plane's motion.
        XSP[i] = static_cast<float>(XSP[i] + (XSPd[i] - v * s) * dT);
        YSP[i] = static_cast<float>(YSP[i] + static_cast<double>(YSPd[i]) * dT);
    }
    // Alpha comes from the slot index i, not from the age k: 1 at slot 0, about 0.09 at slot 127.
    for (int k = 0; k < kSparks; ++k) {
        const int i = (NSP + k) % kSparks;
        SetAlpha(1 - 0.0072f * i);
        // When drawn is false the sparks are still moved, so the ring keeps running between
        // scraping frames.
        if (kind.drawn) DrawOval(XSP[i] - 3, YSP[i] - 3, 6, 6);
    }
    // Advances the ring index, so each slot is relaunched once every kSparks calls.
    NSP = static_cast<uint8_t>((NSP + 1) % kSparks);
}

// --- Smoke ---

enum class SmokeKind { Oil, Trail, Column };

// Runs emitter e's ring the same way as the sparks. Aircraft a's velocity drives oil and trail
// puffs; the column ignores it and uses the wind.
void RunSmoke(SmokeKind kind, int e, int a) {
    const bool column = kind == SmokeKind::Column;
    const int n = Int(kind == SmokeKind::Oil ? GG_2 : GG_220);
    const int m = Int(GG_24);
    SetColor(40, 40, 40);
    for (int j = 0; j < kSmokeSlots; ++j) {
        const int k = (NSM[e] + j) % kSmokeSlots;
        // One random draw serves both axes of a slot's acceleration.
        const double r = 2.0 * Rand(-n, n);
        double ax, ay;
        float& x = XSM[k][e];
        float& y = YSM[k][e];
        float& vx = XSMd[k][e];
        float& vy = YSMd[k][e];
        if (j == 0) {
            if (kind == SmokeKind::Oil) {
                vx = vy = 0;
                x = static_cast<float>(Rnd(-GG_8, GG_8));
                y = static_cast<float>(Rnd(-GG_8, GG_8));
            } else if (kind == SmokeKind::Trail) {
                vx = vy = 0;
                x = static_cast<float>(Rand(-m, m));
                y = static_cast<float>(Rand(-m, m));
            } else {
                vx = static_cast<float>(3 * r);
                x = static_cast<float>(Rand(-m, m));
                // The column's first vertical speed lies between -3n and 3, so it is mostly
                // negative.
                vy = static_cast<float>(3 * Rand(-n, 1));
                y = static_cast<float>(Rand(-m, m));
            }
            ax = ay = r;
        } else if (column) {
            // vx relaxes towards r - 16·XWd, and vy towards r - 1000, at a rate of 1/s.
            ax = r - vx - 16.0 * XWd;
            ay = r - vy - 1000.0;
        } else {
            // Pushed against GG_4 times aircraft a's velocity, with the puff's own velocity added
            // and the shared jitter r.
            ax = r - (static_cast<double>(GG_4) * XXd[a] - vx);
            ay = r - (static_cast<double>(GG_4) * YYd[a] - vy);
        }
        vx = static_cast<float>(vx + ax * dT);
        vy = static_cast<float>(vy + ay * dT);
        if (kind == SmokeKind::Oil) {
            // The lift of the oil smoke; standing still it is the largest, 2 GG.
            const double speed = std::fabs(static_cast<double>(XXd[0]));
            // Example: XXd[0] = 10 gives a lift of 0.2·GG. It is taken off once per call and is
            // not scaled by dT.
            const double lift = speed > 1.0 ? 2.0 / speed : 2.0;
            vy = static_cast<float>(vy - GG * lift);
        }
        x = static_cast<float>(x + static_cast<double>(vx) * dT);
        y = static_cast<float>(y + static_cast<double>(vy) * dT);
    }
    // Advanced before drawing. The draw loop therefore meets the newest puff at j = 63 and the
    // oldest at j = 0.
    NSM[e] = static_cast<uint8_t>((NSM[e] + 1) % kSmokeSlots);
    const float step = kind == SmokeKind::Oil ? 0.0075f : column ? 0.005f : 0.0025f;
    for (int j = kSmokeSlots - 1; j >= 0; --j) {
        // While the player's plane is down the oil smoke is moved but not drawn.
        if (kind == SmokeKind::Oil && DOWN[0] != 0) break;
        const int k = (NSM[e] + j) % kSmokeSlots;
        // Newest puffs are the most opaque: oil at j = 63 gives 0.0075·67 ≈ 0.50, and the oldest
        // gets 0.03.
        SetAlpha(step * (j + 4));
        if (column) {
            // Column puffs grow with age: 1.7·GG for the newest, 8·GG for the oldest.
            const float s = static_cast<float>(GG * (8 - 0.1 * j));
            SetScale(s, s);
        }
        DrawImage(Smoke, XSM[k][e], YSM[k][e], 0);
    }
}

}  // namespace

void DrawScrape() {
    // Shifted GG_40 in the direction UPDN[0] gives.
    const float originX = XO[0] + GG_40 * UPDN[0];
    const uint8_t surface = CT[WorldCell(JL)];
    const float slope = RT[WorldCell(JL)];
    // The surface code of cell JL picks the spark colour: codes 3 and 4 each have their own,
    // anything else is near white.
    if (surface == 3)
        SetColor(80, 80, 20);
    else if (surface == 4)
        SetColor(20, 60, 20);
    else
        SetColor(240, 240, 240);
    // Sparks show only above 1.75 of ground speed and with the pitch no more than 2 degrees below
    // the cell's slope.
    const bool drawn = std::fabs(XXd[0]) > 1.75f && RR[0] - slope > -2.0f;
    RunSparks({originX, 32.2f * GG_2, drawn});
    // Scraping with the gear up tears off flaps that are set.
    if (GEARS == 0 && FLAPS != 0) {
        NOFLAP = 1;
        // ContD = 1 restarts the damage timer. Flaps() drops lost flaps from the flight model once
        // it passes 32.
        ContD = 1;
        FLAPS = 0;
        ScoreMSG = "FLAPS GONE -20";
    }
    // Counts down with a floor of 0, and WorldViewEffects calls this only while the count is
    // nonzero.
    SCRAPE = static_cast<uint8_t>(std::max(0, SCRAPE - 1));
}

void DrawSplash() {
    SetColor(200, 220, 250);
    RunSparks({XO[0] + GG_40, 32.2f * GG_4, true});
    // Water() sets SPLASH to 63 on each frame the body is in the water, so the spray runs on for
    // 63 calls after.
    SPLASH = static_cast<uint8_t>(std::max(0, SPLASH - 1));
}

void EngineOil() {
    // The emitter sits 37·GG out along the plane's rotation.
    SetOrigin(XO[0] + 37 * GG * Cos_RR[0], YO[0] + 37 * GG * Sin_RR[0]);
    SetScale(GG_03125, GG_03125);
    RunSmoke(SmokeKind::Oil, 0, 0);
}

void DrawSmoke(int p) {
    // Out-of-range p returns before any aircraft array is indexed.
    if (p < 0 || p >= kAircraft) return;
    SetOrigin(XO[p], YO[p]);
    SetScale(GG_18, GG_18);
    RunSmoke(SmokeKind::Trail, p, p);
}

void Explosion(int32_t x) {
    SetOrigin(static_cast<float>(x), YOS);
    // Emitter 4 is the column's own ring, so it never shares slots with an aircraft's trail.
    RunSmoke(SmokeKind::Column, 4, 0);
}

void WorldViewEffects() {
    if (SCRAPE != 0) DrawScrape();
    if (SPLASH != 0) DrawSplash();
    if (CRASH != 0) DrawSmoke(0);
    if (BOOMB != 0) Explosion(XBURST);
    // Clamped so that a PLANS above kAircraft - 1 cannot index past the aircraft arrays.
    const int last = std::min<int>(PLANS, kAircraft - 1);
    for (int p = 0; p <= last; ++p)
        if (DOWN[p] != 0) DrawSmoke(p);
}
