// The controls help: its picture and a highlight pulsing with a period of 120 frames; the
// help wins over the mission menu.
#include "flight/overlay/list_controls.h"

#include <cmath>
#include <cstdint>

#include "flight/overlay/overlay_draw.h"
#include "flight/state_flags.h"
#include "game/frame_count.h"
#include "game/images.h"
#include "platform/draw.h"

void ListControls() {
    DrawMenuPicture(Control);
    // Full strength at a phase of 0, gone at 60; the count read as unsigned so that a
    // wrapped counter keeps the wave within 0..1.
    const int phase = static_cast<int>(static_cast<uint32_t>(Count) % 120u);
    DrawHighlight(40, 209, 240, static_cast<float>(std::abs(phase - 60) / 60.0));
    SetScale(1, 1);
    MENUS = 0;
}
