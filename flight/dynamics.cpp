// The flight-model step of every aircraft in play.
#include "flight/frame_loop.h"

void Dynamics() {}
