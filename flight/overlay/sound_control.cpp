// The engines resumed after a pause: the player's at its last volume and rate, the others'
// silent until the next engine-sound step gives it a volume.
#include "flight/overlay/sound_control.h"

#include "flight/state_aircraft.h"
#include "flight/state_flags.h"
#include "game/sounds.h"
#include "platform/audio.h"

void SoundControl() {
    ResumeChannel(ChanOne);
    if (PLANS != 0) {
        ResumeChannel(ChanTwo);
        SetChannelVolume(ChanTwo, 0);
    }
    SOUNDS = 0;
}
