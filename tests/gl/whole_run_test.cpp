// A whole run of the program under the virtual display: start, the title screen, PLAY, a
// flight left with Escape, QUIT, YES; the preferences file is written and the next start
// reads it back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/startup.h"
#include "frontend/preferences.h"
#include "game/settings.h"
#include "platform/graphics.h"
#include "platform/gui.h"
#include "platform/gui_test_driver.h"
#include "platform/input.h"

namespace fs = std::filesystem;

namespace {

int g_titles = 0;
int g_flight_flips = 0;

// The player: PLAY on the first title screen, QUIT on the second, YES on the save prompt;
// once per window, on its first showing.
void Player(Gadget* window) {
    static std::set<Gadget*> seen;
    if (!seen.insert(window).second) return;
    if (Gadget* play = guitest::Find(window, "PLAY")) {
        ++g_titles;
        guitest::Click(g_titles == 1 ? play : guitest::Find(window, "QUIT"));
    } else if (Gadget* yes = guitest::Find(window, "YES")) {
        guitest::Click(yes);
    }
}

// In flight, after a second of frames, Escape until the flight is left.
void Pilot() {
    if (!GameDisplay()) return;
    if (++g_flight_flips > 60) {
        InjectKey(KEY_ESCAPE, true);
        InjectKey(KEY_ESCAPE, false);
    }
}

}  // namespace

TEST(WholeRunDeathTest, PlayLeaveQuitYesAndTheNextStartReadsTheFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One name for this run and for the child the death test starts, which runs this body again.
    const fs::path config = fs::temp_directory_path() / "zk-whole-run-test";
    if (!::testing::internal::InDeathTestChild()) fs::remove_all(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EXIT(
        {
            guitest::OnWindowComposed(&Player);
            SetTestFlipHook(&Pilot);
            GameMain();
        },
        ::testing::ExitedWithCode(0), "");

    const fs::path file = config / "Brimlode" / "ZKPrefs1B";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 46u);

    // The next start chooses and reads it.
    SettingsDefaults();
    GW = GH = 0;
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Name, "ZKPrefs1B");
    EXPECT_GT(GW, 0);  // the size the first run played at
    EXPECT_EQ(PW0, 100);
    fs::remove_all(config);
    unsetenv("XDG_CONFIG_HOME");
}
