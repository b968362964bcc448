// The damage roll after many hits, and the damage timer.
#include "flight/scoring/damage_roll.h"

#include "flight/missions.h"
#include "flight/scoring/score_message.h"
#include "flight/state.h"
#include "flight/view/propeller.h"
#include "platform/random.h"

void DamageRoll() {
    const bool damaged =
        NODAMG != 0 || NOENGN != 0 || NOPROP != 0 || NOGEAR != 0 || NOFLAP != 0 || NOELEV != 0;
    if (HITS[0] <= 15 && !damaged) return;
    if (damaged || CRASH != 0 || BUMP != 0) {
        if (ContD < 255) ++ContD;
        return;
    }
    if (PAUSE != 0) return;  // nothing scores while paused: the roll waits for the flight
    switch (Rand(1, 9)) {
        case 1:
        case 6:
            NOENGN = 1;
            PostScore("ENGINE OUT -20");
            break;
        case 2:
            NOPROP = 1;
            PostScore("PROP GONE -20");
            PropGonePosted = 1;  // the propeller flying off does not post it again
            break;
        case 3:
            NOGEAR = 1;
            PostScore("GEAR GONE -30");
            break;
        case 4:
            NOFLAP = 1;
            PostScore("FLAPS GONE -20");
            break;
        case 5:
            NOELEV = 1;
            PostScore("ELEV STUCK -20");
            break;
        default:
            NODAMG = 1;  // spared: no roll again, no banner
            break;
    }
    ContD = 1;
}
