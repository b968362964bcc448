// The aircraft parameters from the design, and the start of a mission.
#include "flight/frame_loop.h"

void Variables() {}

void Starting() {}
