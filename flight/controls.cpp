// Turning the keyboard, mouse and joystick into the flight's control values and flags.
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/sounds.h"
#include "flight/state.h"
#include "frontend/settings.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace {
// Leaving the flight with Escape or Q, checked on the first frame of seven.
void QuitKeys() {
    if (Cont6 != 0) return;
    if (KeyHit(KEY_ESCAPE) || KeyHit(KEY_Q)) {
        QUITS = 1;
        PAUSE = 0;
        for (Channel* c : {ChanOne, ChanTwo, ChanThree, ChanFour, ChanFive, ChanSix, ChanSeven,
                           ChanEight, ChanNine, ChanTen, ChanEleven})
            PauseChannel(c);
        EndGraphics();
        ShowMouse();
        FlightLeft = true;
    }
}
}  // namespace

void Controls() {
    QuitKeys();
}
