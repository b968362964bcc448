// The display-mode list: the usable modes filtered and sorted, and the chosen screen size.
#include "frontend/modes.h"

#include <algorithm>

#include "frontend/screen_table.h"
#include "game/screen.h"
#include "game/settings.h"
#include "game/tables.h"

namespace {
struct Mode {
    int w, h, depth;
};
}  // namespace

bool BuildModeList(int desktopWidth, const std::vector<GraphicsMode>& modes) {
    if (desktopWidth < 1000) return false;
    std::vector<Mode> listed;
    int widest = 0;
    for (const GraphicsMode& m : modes) {
        widest = std::max(widest, m.width);
        if (m.width <= 1000 || m.width >= 2000 || m.depth <= 20) continue;
        const bool seen = std::any_of(listed.begin(), listed.end(), [&](const Mode& l) {
            return l.w == m.width && l.h == m.height;
        });
        if (!seen) listed.push_back({m.width, m.height, m.depth});
    }
    if (widest < 1000 || listed.empty()) return false;
    std::sort(listed.begin(), listed.end(),
              [](const Mode& a, const Mode& b) { return a.w != b.w ? a.w > b.w : a.h > b.h; });
    // Cut the list before the first entry too small in any way.
    const auto cut = std::find_if(listed.begin(), listed.end(), [](const Mode& m) {
        return m.depth <= 20 || m.w <= 20 || m.h <= 20;
    });
    listed.erase(cut, listed.end());
    if (listed.empty()) return false;

    const size_t room = std::max(listed.size(), WID.size());
    WID.resize(room, 0);
    HGT.resize(room, 0);
    DEP.resize(room, 0);
    for (size_t i = 0; i < listed.size(); ++i) {
        WID[i] = listed[i].w;
        HGT[i] = listed[i].h;
        DEP[i] = listed[i].depth;
    }
    NUM = static_cast<int>(listed.size()) - 1;
    // A stored size stays also when the display does not list it: the game draws into its own
    // buffer, scaled to the desktop. One that no listed mode could have counts as unset.
    const bool widthOut = GW != 0 && (GW < 1001 || GW > 1999);
    const bool heightOut = GH != 0 && (GH < 480 || GH > 1999);
    if (widthOut || heightOut) GW = GH = 0;
    if (GW == 0) GW = WID[0];
    if (GH == 0) GH = HGT[0];
    Gdepth = DEP[0];
    return true;
}

void Resolution() {
    if (!BuildModeList(DesktopWidth(), GraphicsModes())) ScreenWidth();
}

void ScreenWidth() {
    ScreenWidthWindow();
    Finish();
}
