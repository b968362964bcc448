// The end-of-flight timer that opens the mission menu.
#include "flight/scoring/end_of_flight.h"

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/input.h"

namespace {

// Shot down or collided, or a balloon mission's explosion, while the menu is closed; or a
// damaged, crashed or scraping plane that has nearly stopped.
bool FlightOver() {
    if (MENUS == 0 && (DOWN[0] != 0 || (BOOMB != 0 && START > 23))) return true;
    const bool broken = SCRAPE != 0 || CRASH != 0 || NOENGN != 0 || NOPROP != 0 || NOGEAR != 0 ||
                        NOFLAP != 0 || NOELEV != 0;
    return broken && NearlyStopped();
}

}  // namespace

void EndOfFlightTimer() {
    if (!FlightOver()) return;
    if (ContT == 16) {
        MENUS = 1;
        FlushKeys();
        PAUSE = 1;
        CNTRL = 0;
    }
    ContT = static_cast<uint8_t>(ContT + 1);  // wraps: a lasting stop opens it again later
}
