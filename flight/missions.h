// The flight-model parameters from the design, and the per-flight state that a mission start
// sets: scoring timers, flags, the player's start values, ground contact and the view.
#pragma once

#include <cstdint>
#include <string>

// Aircraft parameters (Variables).
extern float CL;                // lift slope per degree, every lifting surface of every aircraft
extern float MBM;               // weight of the bomb load, lbf
extern float JBM;               // pitch inertia of the bomb load, lbf ft^2
extern float MPG0;              // the player's weight without the bomb, lbf
extern float JPG0;              // the player's pitch inertia without the bomb, lbf ft^2
extern uint8_t PW, PT, PB, PE;  // percentages of the aircraft last computed (100 at the end)

// Score-message slots.
extern std::string ScoreMSG;  // the message waiting to be shown; empty: none
extern int32_t ScorX;         // x of the message on show; 1 or more while it scrolls in

// Scoring timers, in frames of Count.
extern int32_t CntSP;  // last over-speed message
extern int32_t CntFU;  // last fuel message
extern int32_t CntST;  // last stall message
extern int32_t CntBU;  // last touchdown-load message or crash
extern int32_t CntTU;  // turbo use, phase-3 frames since the budget was refilled
extern uint8_t ContD;  // damage timer, 0 no damage
extern uint8_t ContS;  // frames a score message has rested at the centre
extern uint8_t ContT;  // end-of-flight timer
extern int32_t ContB;  // bomb timer

// Flight flags reset at every start.
extern uint8_t SCRAPE;   // underside-scrape countdown
extern uint8_t NODAMG;   // no more damage rolls
extern uint8_t ColProp;  // propeller ground strikes
extern uint8_t STOPT;    // standing on the ground: a take-off can be scored, a landing cannot
extern uint8_t BUMP;     // collided with another aircraft
extern uint8_t BOOMB;    // explosion running
extern int32_t XBURST;   // screen x of the explosion column: a base a balloon burst over, or
                         // the ship a bomb burst at

// The player's plane and the view.
extern float YOV;           // the player's eased screen y, px
extern int32_t Xman, Yman;  // offsets of the falling main wheel, px
extern int32_t Xflp, Yflp;  // offsets of the falling flap, px
extern int32_t Xpro, Ypro;  // offsets of the flying-off propeller, px
extern float RG;            // gear-leg angle, degrees: -93 down, 0 up
extern float RB;            // tail-wheel angle, degrees: -RBmax down, 0 up
extern int32_t RANG;        // half-roll angle, degrees: even multiples of 180 upright
extern float RRA;           // accumulated pitch rotation for the loop score, degrees
extern float FM;            // smoothed main-gear force, lbf, positive upwards
extern float FC;            // horizontal force of cable, catapult or water, lbf

// Ground contact and view.
extern float YOGS;  // smoothed terrain height under the screen, quarter-feet
extern float RMd;   // main-wheel spin rate
extern float RH;    // tail-hook angle, degrees: 5 stowed
extern float YA;    // main-wheel contact depth, ft, negative while pressed in
extern float YB;    // tail-wheel contact depth, ft
extern float GD;    // zoom of the situation display

// Flight-model parameters of the four aircraft from the design.
void Variables();
// The start of the mission START: the common reset, the mile draw and the mission's row.
void Starting();

// The mission rows, by course: each places the aircraft for START after the common reset.
// mile is the start's mile draw, 1-31.
void DefaultRow();          // take-off from the home runway, for any START without a row
void AtollRow(int mile);    // missions 1-9
void CarrierRow(int mile);  // missions 11-19
void CombatRow(int mile);   // missions 21-26

// The approach to the home runway with flaps out (missions 2 and 12).
void HomeApproach();

// The three others in low company with the player at the mile (missions 17 and 23).
void CompanyAtMile(int mile);

// Sets the player's position, velocity, attitude, elevator and throttle.
void PlacePlayer(float x, float y, float xd, float yd, float rr, float re, float throt);
// Sets aircraft i's position, x velocity, attitude, elevator and throttle.
void PlaceOther(int i, float x, float y, float xd, float rr, float re, float throt);

// A start value of one of the others: a fixed value, a base plus or minus Rand(lo, hi), or
// the value the aircraft already holds (Kept).
struct Drawn {
    constexpr Drawn(float value) : base(value) {}
    constexpr Drawn(float value, int sgn, int low, int high)
        : base(value), sign(sgn), lo(low), hi(high) {}
    float base;
    int sign = 0;  // +1 or -1: base plus or minus Rand(lo, hi); 0: base
    int lo = 0, hi = 0;
    bool kept = false;
};
constexpr Drawn PlusRand(float base, int lo, int hi) {
    return {base, 1, lo, hi};
}
constexpr Drawn MinusRand(float base, int lo, int hi) {
    return {base, -1, lo, hi};
}
inline constexpr Drawn Kept = [] {
    Drawn d(0);
    d.kept = true;
    return d;
}();

// The start of one of the three others (aircraft 1-3), in PlaceOther's order.
struct Escort {
    Drawn x, y, xd, rr, re, throt;
};

// Places aircraft 1-3, drawing their random parts in the order the starts make them: every x
// first, then the speeds, the heights, the attitudes and the throttles, aircraft 1 to 3
// within each.
void PlaceEscorts(const Escort (&escorts)[3]);
