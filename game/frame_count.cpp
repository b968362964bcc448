// The shared frame counter.
#include "game/frame_count.h"

int32_t Count = 0;
