// A whole run of the program under the virtual display: start, the title screen, PLAY, a
// flight left with Escape, QUIT, YES; the preferences file is written and the next start
// reads it back.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/startup.h"
#include "frontend/preferences.h"
#include "frontend/save_prompt.h"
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

// The player: QUIT at once; at the save prompt files are held to 20 bytes, then YES; once the
// prompt says the save failed, NO.
void QuitAndSaveUnderASizeLimit(Gadget* window) {
    static int step = 0;
    if (step == 0 && guitest::Find(window, "QUIT")) {
        step = 1;
        guitest::Click(guitest::Find(window, "QUIT"));
    } else if (step == 1 && guitest::Find(window, "YES")) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 20;
        setrlimit(RLIMIT_FSIZE, &limit);
        step = 2;
        guitest::Click(guitest::Find(window, "YES"));
    } else if (step == 2 && guitest::Find(window, kSaveFailedHeading)) {
        step = 3;
        guitest::Click(guitest::Find(window, "NO"));
    }
}

}  // namespace

TEST(WholeRunDeathTest, UnderAFileSizeLimitTheSaveFailsAndTheGameEndsAsUsual) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path config = fs::temp_directory_path() / "zk-size-limit-test";
    const fs::path dir = config / "Brimlode";
    if (!::testing::internal::InDeathTestChild()) {
        fs::remove_all(config);
        fs::create_directories(dir);
        std::ofstream(dir / "ZKPrefs1B", std::ios::binary) << "earlier settings";
    }
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // The child's standard error goes to a file under the same limit, so the reason it gives
    // is cut short here; the preferences' unit tests read it whole.
    EXPECT_EXIT(
        {
            guitest::OnWindowComposed(&QuitAndSaveUnderASizeLimit);
            GameMain();
        },
        ::testing::ExitedWithCode(0), "");

    // The earlier file stays, and no temporary file is left behind.
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"ZKPrefs1A", "ZKPrefs1B", "ZKPrefs2A"}));
    std::ifstream in(dir / "ZKPrefs1B", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier settings");
    fs::remove_all(config);
    unsetenv("XDG_CONFIG_HOME");
}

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
