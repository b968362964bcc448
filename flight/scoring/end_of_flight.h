// The end-of-flight timer: once the flight is over and no message is left to show, the
// mission menu opens on the 17th phase-3 frame.
#pragma once

// One phase-3 frame with no message waiting or on show.
void EndOfFlightTimer();
