// Scripted flights for tests: a small autopilot that reads the flight's state each frame and
// presses keys through the input hooks (throttle, elevator, flaps, gear, hook, brake), run
// through the real frame loop with a fixed time step on the test clock and a fixed seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "app/startup.h"
#include "flight/controls.h"
#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "game/arith.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

class FlightScript {
public:
    // What the elevator holds: nothing (the keys are left alone), a pitch (degrees of the
    // nose above the horizon, whichever way the plane faces) or a climb (ft/s, up positive).
    enum class Hold { None, Pitch, Climb, Elevator, Aim };

    // Opens the game display and starts the mission on a frozen clock; the mission menu that
    // opens itself on the 33rd frame of a first flight is skipped by starting past it.
    bool Open(int mission, int zoom = 4, int frameMs = 16, int width = 1280, int height = 720,
              int seed = 5000) {
        Prepare(mission, zoom, frameMs, width, height, seed);
        Count = 100;
        if (!OpenFlight()) return false;
        // A flight left paused or crashed by an earlier test in the same process.
        PAUSE = MENUS = CNTRL = 0;
        return true;
    }

    // Opens a start at rest: the default row (mission 10) at once, any other through the menu.
    bool OpenStart(int mission, int zoom = 4, int frameMs = 16, int width = 1280,
                   int height = 720) {
        return mission == 10 ? Open(10, zoom, frameMs, width, height)
                             : OpenThroughMenu(mission, zoom, frameMs, width, height);
    }

    // Opens the game display as the first flight after start-up does, on mission 1 (the
    // preferences' default), and picks the mission as a player does: the menu opens itself on
    // the 33rd frame, Right and Left move to the mission's group, Down and Up to its row, and
    // Enter, framesBeforeEnter frames later, starts it. False when the display does not open, the
    // menu does not come up on time or another mission starts.
    bool OpenThroughMenu(int mission, int zoom = 4, int frameMs = 16, int width = 1280,
                         int height = 720, int seed = 5000, int framesBeforeEnter = 0) {
        Prepare(1, zoom, frameMs, width, height, seed);
        Count = 0;
        if (!OpenFlight()) return false;
        PAUSE = MENUS = CNTRL = 0;
        if (!RunUntil([] { return MENUS != 0; }, 40) || Count != 33) return false;
        // One key a frame. A change of group carries the highlighted mission into the new
        // group on the next frame, before a row key moves it.
        const int group = (mission + 9) / 10;
        for (int g = OPkey; g != group; g += g < group ? 1 : -1) {
            Press(g < group ? KEY_RIGHT : KEY_LEFT);
            if (!Frame()) return false;
        }
        if (!Frame()) return false;
        for (int row = STkey; row != mission; row += row < mission ? 1 : -1) {
            Press(row < mission ? KEY_DOWN : KEY_UP);
            if (!Frame()) return false;
        }
        for (int i = 0; i < framesBeforeEnter; ++i)
            if (!Frame()) return false;
        Press(KEY_ENTER);
        return Frame() && START == mission && MENUS == 0 && PAUSE == 0;
    }

    void Close() {
        EndGraphics();
        ReleaseTestClock();
        FlushKeys();
    }

    // The throttle the autopilot sets with the arrow keys, percent; -1 leaves it alone.
    void Throttle(float percent) { throttle_ = percent; }
    void HoldPitch(float degrees) {
        hold_ = Hold::Pitch;
        target_ = degrees;
    }
    void HoldClimb(float feetPerSecond) {
        if (hold_ != Hold::Climb) basePitch_ = Pitch();
        hold_ = Hold::Climb;
        target_ = feetPerSecond;
    }
    // The elevator command itself, degrees (negative pulls).
    void HoldElevator(float degrees) {
        hold_ = Hold::Elevator;
        target_ = degrees;
    }
    void ReleaseElevator() { hold_ = Hold::None; }
    // The nose held on the line to aircraft p (1-3), whichever way the plane faces, from the
    // elevator it holds now.
    void AimAt(int p) {
        AimAlong([p] { return SightPitch(p); });
    }
    // The nose held on a sight line whose angle above the horizon (degrees, seen the way the
    // plane faces) sight() gives each frame, from the elevator it holds now.
    void AimAlong(std::function<float()> sight) {
        hold_ = Hold::Aim;
        sight_ = std::move(sight);
        lastSight_ = NAN;
        trim_ = REC[0];
    }
    // The guns' key held down (true) or let go.
    static void HoldFire(bool held) { InjectKey(KEY_SPACE, held); }

    // The nose's angle above the horizon and its rate, degrees and deg/s, facing either way.
    static float Pitch() {
        const double r = RR[0] * kDegToRad;
        return static_cast<float>(std::atan2(-std::sin(r), std::cos(r) * UPDN[0]) * kRadToDeg);
    }
    static float PitchRate() { return -RRd[0] * UPDN[0]; }
    // The angle above the horizon of the line from the player's plane to aircraft p, degrees,
    // seen the way the plane faces.
    static float SightPitch(int p) {
        return static_cast<float>(std::atan2(-DYY[p], DXX[p] * UPDN[0]) * kRadToDeg);
    }

    // A key pressed and released before the next frame (read on the frame phase its group
    // is read on).
    void Press(int key) {
        InjectKey(key, true);
        InjectKey(key, false);
    }

    // One frame: the autopilot's keys, then the frame loop. False once the flight is left.
    bool Frame() {
        Steer();
        AdvanceTestClock(frameMs_);
        ++frames_;
        const int phase = Cont6;  // the phase this frame's stages run on
        const uint8_t newest = Nbul[0];
        const bool flying = FlightFrame();
        if (Nbul[0] != newest) ++shots_;  // a tracer of the player's went out (one a frame)
        if (onFrame_) onFrame_(phase);
        return flying;
    }

    // Called after every frame with the frame phase its stages ran on.
    void OnFrame(std::function<void(int phase)> observer) { onFrame_ = std::move(observer); }

    // Runs frames until done() holds (true) or maxFrames have passed (false).
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!Frame()) return false;
        }
        return done();
    }

    int Frames() const { return frames_; }
    // The player's shots since Open: each one costs a point.
    int Shots() const { return shots_; }

    // The last score message posted since Open or Forget, "" when none; messages taken and
    // shown by the scoring step count as posted.
    static std::string LastPosted() {
        const auto& posted = ScoreMessages().posted;
        return posted.empty() ? std::string() : posted.back();
    }
    // Every message posted since Open or Forget, in order, joined; then forgets them.
    static std::string TakePosted() {
        std::string all;
        for (const std::string& m : ScoreMessages().posted) all += m;
        ClearScoreMessages();
        return all;
    }
    static void ForgetPosted() { ClearScoreMessages(); }

    // Presses the autopilot's keys for a frame of frameMs, for tests that run the frame loop
    // themselves.
    void PressSteeringKeys(int frameMs) {
        frameMs_ = frameMs;
        Steer();
    }

    // Height of the player's plane above the surface under it, ft, and its climb, ft/s.
    static float Height() { return YHT[0]; }
    static float Climb() { return -YYd[0]; }

private:
    // The start-up once per process, the display's size and zoom, scoring on with nothing
    // carried over from an earlier test's flight, and the autopilot at rest.
    void Prepare(int mission, int zoom, int frameMs, int width, int height, int seed) {
        StartUpForFlight();
        GW = width;
        GH = height;
        START = static_cast<uint8_t>(mission);
        GGI = static_cast<uint8_t>(zoom);
        SCRON = 1;
        SCORE = 0;
        ScoreMSG.clear();
        ScoreTMP.clear();
        ScorX = 0;
        ContS = 0;
        ClearScoreMessages();
        SetFramePacing(false);
        SetTestClock(seed);
        FlushKeys();
        frames_ = 0;
        shots_ = 0;
        frameMs_ = frameMs;
        hold_ = Hold::None;
        onFrame_ = nullptr;
        throttle_ = -1;
        trim_ = 0;
    }

    void Steer() {
        if (throttle_ >= 0) {
            if (THROT[0] < throttle_ - 2.5f)
                Press(KEY_RIGHT);
            else if (THROT[0] > throttle_ + 2.5f)
                Press(KEY_LEFT);
        }
        if (hold_ == Hold::None) return;
        if (hold_ == Hold::Elevator) {
            MoveElevatorTo(target_);
            return;
        }
        const float dt = frameMs_ * 0.001f;
        float pitch = target_;
        if (hold_ == Hold::Aim) {
            // Led by the sight line's turn over the last frame.
            const float sight = sight_();
            if (std::isnan(lastSight_)) lastSight_ = sight;
            pitch = sight + 0.5f * (sight - lastSight_) / dt;
            lastSight_ = sight;
        }
        if (hold_ == Hold::Climb) {
            const float e = target_ - Climb();
            basePitch_ = std::clamp(basePitch_ + 0.05f * e * dt, -15.0f, 20.0f);
            pitch = std::clamp(basePitch_ + 0.3f * e, -15.0f, 20.0f);
        }
        // Elevator: positive pushes the nose down. Proportional and rate terms about a trim
        // that follows the lasting error; the keys move it a degree a frame. Aiming wants a
        // quicker nose than holding a pitch.
        const bool aim = hold_ == Hold::Aim;
        const float kp = aim ? 3.0f : 1.0f, kd = aim ? 0.5f : 0.3f;
        const float err = Pitch() - pitch;
        trim_ = std::clamp(trim_ + 0.5f * err * dt, -30.0f, 30.0f);
        MoveElevatorTo(std::clamp(trim_ + kp * err + kd * PitchRate(), -45.0f, 45.0f));
    }

    void MoveElevatorTo(float wanted) {
        if (REC[0] < wanted - 0.6f)
            Press(KEY_UP);
        else if (REC[0] > wanted + 0.6f)
            Press(KEY_DOWN);
    }

    std::function<void(int)> onFrame_;
    Hold hold_ = Hold::None;
    float target_ = 0;
    float throttle_ = -1;
    float trim_ = 0;
    float basePitch_ = 0;
    std::function<float()> sight_;
    float lastSight_ = 0;
    int frames_ = 0;
    int shots_ = 0;
    int frameMs_ = 16;
};
