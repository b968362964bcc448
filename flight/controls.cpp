// Turning the keyboard, mouse and joystick into the flight's control values and flags: the
// elevator, trim and throttle, the mission menu, and one group of keys per frame phase.
#include "flight/controls.h"

#include <algorithm>
#include <cmath>

#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/scales.h"
#include "flight/state.h"
#include "flight/view/vertical_view.h"
#include "flight/world.h"
#include "game/arith.h"
#include "game/settings.h"
#include "game/sounds.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"

float NOKEY = 0;
int32_t XOFFd = 0;
uint8_t JOYSTK = 0;
float RET = 0;
int32_t MousY = 0, MYold = 0, MousZ = 0, MZold = 0;
uint8_t OPkey = 1, STkey = 1;
uint8_t ContF = 0, FLASH = 0;

namespace {

uint8_t Toggle(uint8_t flag) {
    return flag == 0 ? 1 : 0;
}

// Throttle steps. k is the key sensitivity, floor the lowest throttle a lowering rule may set.
void StepUp(int k) {
    const int t = static_cast<int>(0.2f * THROT[0] + k * 0.25f) * 5;
    THROT[0] = static_cast<float>(std::min(100, t));
}

void StepDown(int k, float floor) {
    const int t = static_cast<int>(0.2f * THROT[0] - k * 0.25f) * 5;
    THROT[0] = std::max(floor, static_cast<float>(t));
}

void HeldUp(int k) {
    THROT[0] = std::min(100.0f, THROT[0] + 60 * dT * k * 0.25f);
}

void HeldDown(int k, float floor) {
    THROT[0] = std::max(floor, THROT[0] - 60 * dT * k * 0.25f);
}

// The wheel moves the throttle by whole steps; notches turned while it is locked (shot down
// or turbo) wait and act together once it is free.
void WheelThrottle(float floor) {
    MousZ = MouseZ();
    if (MousZ == MZold || DOWN[0] != 0 || TURBO != 0) return;
    const int notches = (MousZ - MZold) * Kscrol;
    const int t = static_cast<int>(0.2f * THROT[0] + notches * 0.25f) * 5;
    THROT[0] = std::max(floor, static_cast<float>(std::min(100, t)));
    MZold = MousZ;
}

void KeyboardThrottle(float floor) {
    const int k = Kkeyrp;
    if (KeyHit(KEY_RIGHT) && DOWN[0] == 0) {
        StepUp(k);
        NOKEY = 18;
    } else if (KeyDown(KEY_RIGHT) && NOKEY < 1 && DOWN[0] == 0) {
        HeldUp(k);
    }
    if (KeyHit(KEY_LEFT) && TURBO == 0) {
        StepDown(k, floor);
        NOKEY = 18;
    } else if (KeyDown(KEY_LEFT) && NOKEY < 1 && TURBO == 0) {
        HeldDown(k, floor);
    }
    if (KeyDown(KEY_RIGHT) && KeyDown(KEY_LEFT)) {  // engine cut, whatever the floor
        THROT[0] = 0;
        TURBO = 0;
        NOKEY = 6;
    }
}

// View shift (period, comma) and half roll (U), last in both control blocks.
void ViewAndRollKeys() {
    const int speed = 150 * GW / 1920;
    if (KeyDown(KEY_PERIOD)) {
        XOFFd = speed;
        NOKEY = 1;
    }
    if (KeyDown(KEY_COMMA)) {
        XOFFd = -speed;
        NOKEY = 1;
    }
    if (KeyHit(KEY_U) && YHT[0] > 96) {
        ROLL = 1;
        NOKEY = 18;
    }
}

void JoystickBlock(float floor) {
    if (NOELEV == 0) REC[0] = Limits(45, RET - 45 * JoyY(0));
    if (Cont6 == 4) FIRE[0] = static_cast<uint8_t>(JoyDown(0, 0));
    if (JoyDown(1, 0) && NOKEY < 1) {
        PAUSE = Toggle(PAUSE);
        if (PAUSE == 0) SOUNDS = 1;
        NOKEY = 20;
    }
    if (JoyDown(2, 0) && NOKEY < 1) {
        BRAKE = Toggle(BRAKE);
        NOKEY = 20;
    }
    if (JoyDown(3, 0) || KeyDown(KEY_N)) RET += 3 * dT;
    if (JoyDown(4, 0) || KeyDown(KEY_M)) RET -= 3 * dT;
    if (JoyDown(7, 0) && WINGS < 2 && NOKEY < 1) {
        GEARS = Toggle(GEARS);
        NOKEY = 20;
    }
    if (JoyDown(8, 0) && NOKEY < 1) {
        TAILH = Toggle(TAILH);
        NOKEY = 20;
    }
    // A Right or Left hit is asked for only while its button is up, and is used up then.
    if ((JoyDown(5, 0) || KeyHit(KEY_RIGHT)) && NOKEY < 1 && DOWN[0] == 0) {
        StepUp(Kkeyrp);
        NOKEY = 6;
    }
    if ((JoyDown(6, 0) || KeyHit(KEY_LEFT)) && NOKEY < 1 && TURBO == 0) {
        StepDown(Kkeyrp, floor);
        NOKEY = 6;
    }
    WheelThrottle(floor);
    KeyboardThrottle(floor);
    ViewAndRollKeys();
}

void MouseKeysBlock(float floor) {
    const int k = Kkeyrp;
    float& R = REC[0];
    MousY = MouseY();
    if (MousY != MYold) {
        const int moved = Kmouse * (MYold - MousY);
        if (GH > 0) R = Limits(45, R + moved * 0.042f * 1080 / GH);
        MYold = MousY;
    }
    WheelThrottle(floor);
    if (MouseDown(1) && Cont6 == 4) FIRE[0] = 1;
    if (KeyHit(KEY_DOWN)) {
        R = std::max(-45.0f, std::trunc(R - k * 0.25f));
        NOKEY = 9;
    } else if (KeyDown(KEY_DOWN) && NOKEY < 1) {
        R = std::max(-45.0f, R - 60 * dT * k * 0.25f);
    }
    if (KeyHit(KEY_UP)) {
        R = std::min(45.0f, std::trunc(R + k * 0.25f));
        NOKEY = 9;
    } else if (KeyDown(KEY_UP) && NOKEY < 1) {
        R = std::min(45.0f, R + 60 * dT * k * 0.25f);
    }
    if (KeyDown(KEY_UP) && KeyDown(KEY_DOWN)) {
        R = 0;
        NOKEY = 6;
    }
    KeyboardThrottle(floor);
    ViewAndRollKeys();
}

// Bounds of a mission group.
int GroupFirst(int group) {
    return group == 1 ? 1 : group == 2 ? 11 : 21;
}

int GroupLast(int group) {
    return group == 1 ? 9 : group == 2 ? 19 : 26;
}

// The mission of the same row in the group.
uint8_t IntoGroup(int mission, int group) {
    int v = mission;
    if (group == 1) {
        if (mission > 9) v = mission - 10;
    } else if (group == 2) {
        if (mission < 10) v = mission + 10;
        if (mission > 19) v = mission - 10;
    } else {
        if (mission < 20) v = mission + 10;
    }
    return static_cast<uint8_t>(std::clamp(v, GroupFirst(group), GroupLast(group)));
}

void MenuStep() {
    OPkey = static_cast<uint8_t>(std::clamp<int>(OPkey, 1, 3));
    STkey = IntoGroup(STkey, OPkey);
    const int first = GroupFirst(OPkey), last = GroupLast(OPkey);
    if (KeyHit(KEY_RIGHT)) {
        OPkey = static_cast<uint8_t>(std::min(3, OPkey + 1));
        NOKEY = 18;
    }
    if (KeyHit(KEY_LEFT)) {
        OPkey = static_cast<uint8_t>(std::max(1, OPkey - 1));
        NOKEY = 18;
    }
    if (KeyHit(KEY_DOWN)) {
        STkey = static_cast<uint8_t>(std::min(last, STkey + 1));
        NOKEY = 18;
    } else if (KeyDown(KEY_DOWN) && NOKEY < 1) {
        if (Cont6 == 5) STkey = static_cast<uint8_t>(std::min(last, STkey + 1));
        NOKEY = 1;
    }
    if (KeyHit(KEY_UP)) {
        STkey = static_cast<uint8_t>(std::max(first, STkey - 1));
        NOKEY = 18;
    } else if (KeyDown(KEY_UP) && NOKEY < 1) {
        if (Cont6 == 5) STkey = static_cast<uint8_t>(std::max(first, STkey - 1));
        NOKEY = 1;
    }
    if (KeyHit(KEY_ENTER)) {
        // A group key in this same frame: the mission follows it into the new group, so the
        // start never mixes one group's mission with another's course.
        STkey = IntoGroup(STkey, OPkey);
        if (STkey != START) AtollPatch(OPkey);
        OPTS = OPkey;
        START = STkey;
        PAUSE = 0;
        SOUNDS = 1;
        Starting();
    }
}

// Phase 0: Escape or Q leaves the flight for the title screen. Both hits are used up, so a Q
// pressed with Escape in one cycle does not end the next flight.
void QuitKeys() {
    const bool escape = KeyHit(KEY_ESCAPE) != 0;
    const bool q = KeyHit(KEY_Q) != 0;
    if (!escape && !q) return;
    NOKEY = 2;
    QUITS = 1;
    PAUSE = 0;
    for (Channel* c : AllChannels()) PauseChannel(c);
    EndGraphics();
    ShowMouse();
    FlightLeft = true;
}

// Phase 1: brake, flaps, gear and hook, only while the flight runs.
void GearKeys() {
    if (KeyHit(KEY_B) && PAUSE == 0 && GEARS != 0) {
        BRAKE = Toggle(BRAKE);
        NOKEY = 2;
    }
    if (KeyHit(KEY_F) && PAUSE == 0) {
        FLAPS = static_cast<uint8_t>(std::min(30, FLAPS + 10));
        if (NOFLAP) FLAPS = 0;
        NOKEY = 2;
    }
    if (KeyHit(KEY_R) && PAUSE == 0) {
        FLAPS = static_cast<uint8_t>(std::max(0, FLAPS - 10));
        if (NOFLAP) FLAPS = 0;
        NOKEY = 2;
    }
    if (KeyHit(KEY_G) && PAUSE == 0) {
        GEARS = Toggle(GEARS);
        if (NOGEAR) GEARS = 0;
        if (GEARS == 0) BRAKE = 0;
        NOKEY = 2;
    }
    if (KeyHit(KEY_H) && PAUSE == 0) {
        TAILH = Toggle(TAILH);
        if (TAILH == 0) CABLE = 0;
        NOKEY = 6;
    }
}

// Phase 2: W turns a calm wind into a random one and any wind calm (missions 1-19).
void WindKey() {
    if (!KeyHit(KEY_W) || START >= 20) return;
    if (WINDS == 0) {
        static const int kWinds[6] = {-30, -20, -10, 10, 20, 30};
        WINDS = kWinds[Rand(6, 1) - 1];
    } else {
        WINDS = 0;
        XWd = 0;
    }
}

// The mission menu or the controls help, just shown (1) or hidden (0): shown, it hides the
// other and pauses the flight and its sounds; hidden, both go on.
void ShowOverlay(uint8_t shown, uint8_t& other) {
    if (shown == 1) other = 0;
    PAUSE = shown == 1 ? 1 : 0;
    SOUNDS = shown == 1 ? 0 : 1;
}

// A zoom step: the scales, the view's carried rows on the new scale, the vertical speed stopped.
void ZoomTo(int step) {
    GGI = static_cast<uint8_t>(step);
    GainAdjust();
    RescaleView();
    YYd[0] = 0;
}

// Phase 3: mission menu, controls help, zoom, visual aids and the turbo with its budget and
// its blinking light.
void OverlayKeys() {
    const bool balloonLost = BOOMB != 0 && START > 23;  // the menu stays up, the help down
    if (KeyHit(KEY_O)) {
        MENUS = Toggle(MENUS);
        if (balloonLost) MENUS = 1;
        ShowOverlay(MENUS, CNTRL);
        FlushKeys();
        NOKEY = 2;
    }
    if (KeyHit(KEY_C)) {
        CNTRL = Toggle(CNTRL);
        if (balloonLost) CNTRL = 0;
        ShowOverlay(CNTRL, MENUS);
        NOKEY = 2;
    }
    if (KeyHit(KEY_PAGEDOWN) && CRASH == 0) ZoomTo(std::max(2, GGI - 1));
    if (KeyHit(KEY_PAGEUP) && CRASH == 0) ZoomTo(std::min(9, GGI + 1));
    if (KeyHit(KEY_V) && PAUSE == 0 && DOWN[0] == 0 && CRASH == 0) {
        VISU = Toggle(VISU);
        NOKEY = 2;
    }
    const uint8_t turboBefore = TURBO;
    if (KeyHit(KEY_T) && PAUSE == 0 && NOENGN == 0 && DOWN[0] == 0 && CRASH == 0 && CntTU < 1000) {
        TURBO = Toggle(TURBO);
        NOKEY = 2;
    }
    if (TURBO == 1) {
        ++CntTU;
        if (CntTU > 999) TURBO = 0;  // the budget is spent
    }
    if (TURBO != turboBefore || (ContF > 0 && ContF < 20)) {
        FLASH = Toggle(FLASH);
        ++ContF;
        if (TURBO == 1) THROT[0] = std::min(THROT[0] + 10, 100.0f);
    } else {
        ContF = 0;
    }
}

// Phase 4: guns, and the bomb released near a battleship's station, low and about level.
void WeaponKeys() {
    if (KeyDown(KEY_SPACE)) FIRE[0] = 1;
    if (!KeyHit(KEY_D)) return;
    const float nose = std::fabs(RR[0]);
    const bool level = nose < 45 || nose > 135;
    const bool nearShip = std::fabs(63360 - XX[0]) < 5280 || std::fabs(105600 - XX[0]) < 5280;
    if (YHT[0] < 80 && level && nearShip && BOMBS == 2) {  // only a carried bomb can go
        BOMBS = 1;
        MPG[0] = MPG0;
        JPG[0] = JPG0;
        MPI[0] = 32.174f / MPG[0];
        JPI[0] = 32.174f / JPG[0];
    }
}

// Phase 5: pause, centring the elevator, and no tail hook on the atoll course.
void PauseKeys() {
    if (KeyHit(KEY_P)) {
        PAUSE = Toggle(PAUSE);
        if (MENUS == 1) PAUSE = 1;
        if (PAUSE == 0) SOUNDS = 1;
        NOKEY = 4;
    }
    if (KeyHit(KEY_NUM0) || KeyDown(KEY_Z)) REC[0] = 0;
    if (OPTS == 1) {
        TAILH = 0;
        CABLE = 0;
    }
}

}  // namespace

void Controls() {
    float floor = 0;
    if (THROT[0] > 98) {
        BRAKE = 0;
        if (CATPUL) floor = 100;  // on the catapult full throttle stays once reached
    }
    FIRE[0] = 0;

    if (MENUS != 0) {
        MenuStep();
    } else if (JOYSTK != 0) {
        JoystickBlock(floor);
    } else {
        MouseKeysBlock(floor);
    }

    switch (Cont6) {
        case 0:
            QuitKeys();
            if (FlightLeft) return;  // nothing more of this frame runs
            break;
        case 1:
            GearKeys();
            break;
        case 2:
            WindKey();
            break;
        case 3:
            OverlayKeys();
            break;
        case 4:
            WeaponKeys();
            break;
        case 5:
            PauseKeys();
            break;
        default:
            break;
    }

    if (NOKEY > -1) NOKEY -= 60 * dT;
}
