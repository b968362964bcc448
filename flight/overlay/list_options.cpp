// The mission menu: its picture, the picture of the highlighted combat mission, and the
// highlight box on the highlighted group's column and mission's row.
#include "flight/overlay/list_options.h"

#include <algorithm>

#include "flight/controls.h"
#include "flight/overlay/overlay_draw.h"
#include "flight/scales.h"
#include "flight/state_flags.h"
#include "game/images.h"
#include "platform/draw.h"

void ListOptions() {
    DrawMenuPicture(Options);
    if (OPkey > 2) {
        // Cell 0 for mission 21 to 5 for 26; a mission of another group, still highlighted on
        // the frame the group changed, shows cell 0.
        const int cell = std::max(0, std::min(5, STkey - 21));
        DrawImage(Missions, 512 * KGH, 0, cell);
    }
    DrawHighlight((OPkey - 1) * 240 - 350, (STkey % 10 - 1) * 28 - 136, 220, 1);
    CNTRL = 0;
}
