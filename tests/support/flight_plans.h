// Pieces of scripted flights that several tests fly: the take-off run, holding a height, the
// glide onto a runway or a deck and the roll-out to a stop, and the plane's state in a line.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/cell_contacts.h"
#include "flight/view/ground_contact.h"
#include "flight/view/terrain_strip.h"
#include "platform/input.h"
#include "tests/support/flight_script.h"

constexpr float kRunwayEnd = 2640;  // the home runway: world x 0 to 2,640 ft

// The plane's state in a line, for failure messages.
inline std::string FlightState() {
    char text[240];
    std::snprintf(text, sizeof text,
                  "x %.0f height %.1f speed %.1f climb %.1f pitch %.1f elevator %.0f throttle "
                  "%.0f crash %d cable %d stall %d hits %d down %d",
                  XX[0], YHT[0], XXd[0], -YYd[0], FlightScript::Pitch(), REC[0], THROT[0], CRASH,
                  CABLE, STALL[0], HITS[0], DOWN[0]);
    return text;
}

// A scrape set on this frame: the contact sets it, the sparks count it down from there.
inline bool ScrapedThisFrame() {
    return SCRAPE == 30;
}

// The underside line on the ground in this frame without a scrape of its own: an excuse.
inline bool UndersideExcused() {
    return TouchSkid != 0 && !ScrapedThisFrame();
}

// The most pixels a wheel that touched the ground on one frame hangs over it on the next, as
// the contact tests found it (the reach that would bring it down to touch, less the one that
// only meets it), beyond the pixels the plane rose between the two. Count() once a frame.
class WheelHang {
public:
    void Count() {
        const double rose = std::max(0.0, static_cast<double>(lastY_ - YY[0]) * GG_4);
        if (TouchSkid == 0) {
            Note(wheelLast_, TouchWheel != 0, ReachWheel, rose);
            Note(tailLast_, TouchTail != 0, ReachTail, rose);
        }
        wheelLast_ = TouchWheel != 0;
        tailLast_ = TouchTail != 0;
        lastY_ = YY[0];
    }
    double Most() const { return most_; }

private:
    void Note(bool touchedLast, bool touches, int32_t reach, double rose) {
        if (touchedLast && !touches && reach != kFarReach)
            most_ = std::max(most_, reach - 1 - rose);
    }
    bool wheelLast_ = false, tailLast_ = false;
    float lastY_ = 0;
    double most_ = 0;
};

// ft the plane has moved along the ground from world x, across the world's wrap.
inline float Rolled(float startX) {
    return std::fabs(std::remainder(XX[0] - startX, kWorldLength));
}

// No wind, whatever an earlier flight left: the wind on and calm, the air at rest.
inline void CalmWind() {
    WIND = 1;
    WINDS = 0;
    XWd = YWd = 0;
}

// The frame phases a process's first flight starts on. They run on across flights, so a
// second flight in one process meets the tests that come on one frame in seven or sixteen on
// other frames than the first did; flights to be compared start from the same phases.
inline void FirstFlightsPhases() {
    Cont6 = Cont15 = 0;
}

// Holds the plane near a height above the surface under it, climbing or sinking at most
// 25 ft/s.
inline void HoldHeight(FlightScript& fly, float feet) {
    fly.HoldClimb(std::clamp(0.4f * (feet - YHT[0]), -25.0f, 25.0f));
}

// The take-off run at full throttle: the nose comes up to the pitch at 95 ft/s and the run
// ends 30 ft up. False when the plane does not get there.
inline bool TakeOffRun(FlightScript& fly, float pitch = 8) {
    fly.Throttle(100);
    if (!fly.RunUntil([] { return XAd[0] > 95; }, 900)) return false;
    fly.HoldPitch(pitch);
    return fly.RunUntil([] { return YHT[0] > 30; }, 600);
}

// The glide path to a touchdown a given distance past the home runway's threshold at world
// x 0 (reached across the wrap from the left).
inline void FollowGlidePath(FlightScript& fly, float touchdown) {
    const float left = (XX[0] > 84480 ? kWorldLength - XX[0] : -XX[0]) + touchdown;
    fly.HoldClimb(std::clamp(-(YHT[0] - 8) * XXd[0] / std::max(left, 300.0f), -35.0f, 0.0f));
}

// The glide path down to a height above the sea (ft) at world x, flown towards +x; the path
// steepens no further once the point is less than `nearest` ft ahead.
inline void GlideTo(FlightScript& fly, float x, float height, float nearest) {
    const float left = x - XX[0];
    fly.HoldClimb(std::clamp(-(-YY[0] - height) * XXd[0] / std::max(left, nearest), -30.0f, 0.0f));
}

// True once the main or the tail wheel has touched, or the plane has crashed.
inline bool TouchedDown() {
    return YA < 0 || TouchWheel != 0 || CRASH != 0;
}

// After the touchdown: throttle closed, brakes on and the elevator left alone until the plane
// has nearly stopped or crashed.
inline bool RollOut(FlightScript& fly, bool brake = true) {
    fly.Throttle(0);
    if (brake) fly.Press(KEY_B);
    fly.ReleaseElevator();
    return fly.RunUntil([] { return std::fabs(XXd[0]) < 1 || CRASH != 0; }, 1500);
}
