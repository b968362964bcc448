// Fuzz target: the preferences reader on any file, in each of the three files' layouts (the
// first byte picks the file the bytes are stored as), then the screen-size rule of the mode
// list; every value read must end within what the game itself can write.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/modes.h"
#include "frontend/preferences.h"
#include "game/settings.h"

namespace {

const char* const kFiles[] = {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"};

char g_base[] = "/tmp/zk-fuzz-prefs-XXXXXX";

// A settings directory of the fuzzer's own, made once and removed at the end of the run.
const std::string& Directory() {
    static const std::string dir = [] {
        if (!mkdtemp(g_base)) std::abort();
        std::atexit([] { std::filesystem::remove_all(g_base); });
        setenv("XDG_CONFIG_HOME", g_base, 1);
        return std::string(g_base) + "/Brimlode/";
    }();
    return dir;
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string& dir = Directory();
    static const std::string firstName = Name;  // each input starts from the load-time state
    Name = firstName;
    SettingsDefaults();
    InitZKprefs();  // makes the directory on the first run
    for (const char* name : kFiles) std::remove((dir + name).c_str());
    const std::string file = dir + kFiles[data[0] % 3];
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    InitZKprefs();
    ReadZKprefs();
    const bool ranged = Within(WINGS, 1, 2) && Within(PB0, 70, 140) && Within(PE0, 70, 140) &&
                        Within(PW0, 70, 140) && Within(PT0, 70, 140) && Within(START, 1, 26) &&
                        Within(SCRON, 0, 1) && Within(GGI, 2, 9) && Within(WINDS, -50, 100) &&
                        Within(SCORE, -10000000, 10000000) && Within(PEAK, 1, 3) &&
                        Within(WAVE, 1, 3) && Within(WIND, 1, 2) && Within(VISU, 0, 1) &&
                        Within(Kkeyrp, 2, 8) && Within(Kmouse, 2, 8) && Within(Kscrol, 2, 8);
    if (!ranged) std::abort();

    // A size no listed mode could have counts as unset: the display's first mode is used.
    const std::vector<GraphicsMode> modes = {{1920, 1080, 32, 60}, {1280, 720, 32, 60}};
    if (!BuildModeList(1920, modes)) std::abort();
    const bool listed = (GW == 1920 && GH == 1080) || (GW == 1280 && GH == 720);
    if (!listed && !(Within(GW, 1001, 1999) && Within(GH, 480, 1999))) std::abort();
    return 0;
}
