// Quit requests of the desktop during a flight: the frame loop ends on one, and the real
// program, sent SIGTERM, SIGINT or SIGHUP or asked by the window manager to close the game
// display in a flight, ends at once with status 0 and leaves its settings files as they were.
// A close, a key or any other event left waiting when a screen hands over does not reach the
// next; a close of the title window or of the game display ends the game there. A quit signal
// while the program starts ends it before its next step, without opening the title screen.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/screens.h"
#include "app/startup.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/state_flags.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/gl_internal.h"
#include "platform/graphics.h"
#include "platform/gui_test_driver.h"
#include "platform/input.h"
#include "platform/system.h"
#include "tests/support/test_flight.h"
#include "tests/support/window_pixel.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using std::chrono::steady_clock;

// A quit request as SDL hands it in: its SDL event, for the display open in the flight.
struct SdlRequest {
    const char* name;
    SDL_Event (*event)();
};

void PrintTo(const SdlRequest& request, std::ostream* os) {
    *os << request.name;
}

// The window-close event SDL makes of the window manager's close of the game display.
SDL_Event GameDisplayClose() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.windowID = SDL_GetWindowID(GameDisplay()->window);
    return e;
}

const SdlRequest kSdlRequests[] = {
    {"SdlQuit",  // what SDL makes of SIGINT and SIGTERM
     [] {
         SDL_Event e{};
         e.type = SDL_QUIT;
         return e;
     }},
    {"GameDisplayClose", &GameDisplayClose},
};

int g_frames_after_request = 0;

// Counts the frames after the request; should the flight go on regardless, Escape leaves it
// rather than let the test hang.
void CountFramesThenLeave() {
    if (++g_frames_after_request > 20) {
        InjectKey(KEY_ESCAPE, true);
        InjectKey(KEY_ESCAPE, false);
    }
}

class QuitRequest : public testing::TestWithParam<SdlRequest> {};

TEST_P(QuitRequest, EndsTheFrameLoopForTheEndOfTheProgram) {
    ASSERT_TRUE(OpenTestFlight(1, 5000));
    for (int i = 0; i < 5; ++i) {
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    SDL_Event request = GetParam().event();
    ASSERT_EQ(SDL_PushEvent(&request), 1);
    AdvanceTestClock(16);
    g_frames_after_request = 0;
    SetTestFlipHook(&CountFramesThenLeave);
    EXPECT_EQ(LOOP(), Screen::Finish);
    SetTestFlipHook(nullptr);
    EXPECT_EQ(g_frames_after_request, 1);  // the frame that takes the request in is the last
    EXPECT_FALSE(FlightLeft);
    FlushEvents();
    FlushKeys();
    EndGraphics();
    ReleaseTestClock();
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitRequest, testing::ValuesIn(kSdlRequests),
                         [](const testing::TestParamInfo<SdlRequest>& info) {
                             return std::string(info.param.name);
                         });

// A saved file of the long layout: the marker, screen 1280 x 720, a design and settings.
const unsigned char kSavedSettings[] = {
    '[',  'Z',  'R',  'K',  'V',  ']',  0x0d, 0x0a, 0x00, 0x05, 0x00, 0x00, 0xd0, 0x02, 0x00, 0x00,
    0x01, 0x64, 0x64, 0x64, 0x64, 0xff, 0x00, 0x00, 0x0c, 0x01, 0x02, 0x04, 0x0a, 0x00, 0x00, 0x00,
    0xd2, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x04, 0x04, 0x02, 0x01, 0x00};

std::string Shell(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    return out;
}

// The ids of the process's mapped windows whose title is the game's, in either case.
std::vector<std::string> GameWindows(pid_t pid) {
    std::vector<std::string> ids;
    const std::string out = Shell("xdotool search --all --onlyvisible --pid " +
                                  std::to_string(pid) + " --name '^zerkavo$' 2>/dev/null");
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        ids.push_back(out.substr(start, end - start));
    return ids;
}

std::map<std::string, std::string> FilesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A way the desktop asks the game in a flight to quit: sent to the process or its game display.
struct QuitWay {
    const char* name;
    bool (*send)(pid_t pid, unsigned long display);
};

void PrintTo(const QuitWay& way, std::ostream* os) {
    *os << way.name;
}

const QuitWay kQuitWays[] = {
    {"TERM", [](pid_t pid, unsigned long) { return kill(pid, SIGTERM) == 0; }},
    {"INT", [](pid_t pid, unsigned long) { return kill(pid, SIGINT) == 0; }},
    {"HUP", [](pid_t pid, unsigned long) { return kill(pid, SIGHUP) == 0; }},
    {"WindowManagerClose", [](pid_t, unsigned long display) { return AskWindowToClose(display); }},
};

class QuitInFlight : public testing::TestWithParam<QuitWay> {
protected:
    void SetUp() override {
        if (Shell("command -v xdotool").empty())
            GTEST_FAIL() << "xdotool is missing (scripts/deps.sh)";
        char dir[] = "/tmp/zk-quit-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home_ = dir;
        fs::create_directory(home_ / "Brimlode");
        fs::permissions(home_ / "Brimlode", fs::perms::owner_all);
        std::ofstream(home_ / "Brimlode" / "ZKPrefs1B", std::ios::binary)
            .write(reinterpret_cast<const char*>(kSavedSettings), sizeof kSavedSettings);
    }
    void TearDown() override {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(home_);
    }

    // Starts the game with the signals at their defaults, as a terminal starts it.
    void Start() {
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t defaults, none;
        sigemptyset(&defaults);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, sig);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attr, &defaults);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        char* argv[] = {const_cast<char*>(ZK_GAME_BINARY), nullptr};
        const char* before = getenv("XDG_CONFIG_HOME");
        const std::string saved = before ? before : "";
        setenv("XDG_CONFIG_HOME", home_.c_str(), 1);
        const int spawned = posix_spawn(&pid_, argv[0], nullptr, &attr, argv, environ);
        if (before)
            setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        posix_spawnattr_destroy(&attr);
        ASSERT_EQ(spawned, 0);
    }

    // Presses Return on the title screen (PLAY), waits for the game display to be the only
    // window of the game, then for the frames of the flight: a frame shown, not black.
    void EnterFlight() {
        const auto deadline = steady_clock::now() + std::chrono::seconds(60);
        std::vector<std::string> title;
        while (title.empty() && steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            title = GameWindows(pid_);
        }
        ASSERT_EQ(title.size(), 1u) << "no title screen";
        // The title screen reads its buttons once its timer runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        Shell("xdotool windowfocus --sync " + title[0] + " key Return");
        std::vector<std::string> now = title;
        while ((now.empty() || now == title) && steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            now = GameWindows(pid_);
        }
        ASSERT_EQ(now.size(), 1u);
        ASSERT_NE(now, title) << "the flight did not start";
        display_ = std::stoul(now[0]);
        while (!WindowShowsNonBlack(display_, 20, 20) && steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(WindowShowsNonBlack(display_, 20, 20)) << "no frame of the flight shown";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    fs::path home_;
    pid_t pid_ = -1;
    unsigned long display_ = 0;  // the game display's X window
};

TEST_P(QuitInFlight, EndsTheProgramAtOnceAndKeepsTheSettings) {
    Start();
    EnterFlight();
    if (HasFatalFailure()) return;
    const auto before = FilesIn(home_ / "Brimlode");  // start-up has made the missing ones
    ASSERT_EQ(before.at("ZKPrefs1B"),
              std::string(reinterpret_cast<const char*>(kSavedSettings), sizeof kSavedSettings));
    ASSERT_EQ(waitpid(pid_, nullptr, WNOHANG), 0) << "the game ended by itself";

    ASSERT_TRUE(GetParam().send(pid_, display_));
    const auto sent = steady_clock::now();
    int status = 0;
    pid_t ended = 0;
    // Within a few frames; the bound leaves room for a loaded machine and the sanitizers.
    while (ended == 0 && steady_clock::now() - sent < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = waitpid(pid_, &status, WNOHANG);
    }
    ASSERT_EQ(ended, pid_) << "still running 5 s after the request";
    pid_ = -1;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FilesIn(home_ / "Brimlode"), before);
}

INSTANTIATE_TEST_SUITE_P(Requests, QuitInFlight, testing::ValuesIn(kQuitWays),
                         [](const testing::TestParamInfo<QuitWay>& info) {
                             return std::string(info.param.name);
                         });

// A quit signal while the program starts: before SDL starts, as SDL's video starts, as the
// window that makes the title's picture opens, and at the title's first frame. The game ends
// with status 0 at the first step that can stop, opening no title screen it was not showing,
// and leaves the settings files as they were.
struct StartSignal {
    const char* name;
    int signal;
};

void PrintTo(const StartSignal& signal, std::ostream* os) {
    *os << signal.name;
}

const StartSignal kStartSignals[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};

enum class At { BeforeSdl, Video, PictureWindow, TitleFrame };

struct StartStage {
    const char* name;
    At at;
    bool titleShown;  // the title screen is up when the signal comes
};

void PrintTo(const StartStage& stage, std::ostream* os) {
    *os << stage.name;
}

const StartStage kStartStages[] = {
    {"BeforeSdl", At::BeforeSdl, false},
    {"VideoStarting", At::Video, false},
    {"PictureWindow", At::PictureWindow, false},
    {"TitleFirstFrame", At::TitleFrame, true},
};

int g_start_signal = 0;
At g_start_at = At::BeforeSdl;
bool g_raised = false;
bool g_title_shown = false;

void RaiseAt(At at) {
    if (g_raised || at != g_start_at) return;
    g_raised = true;
    raise(g_start_signal);
}

void RaiseAtStartPoint(StartPoint point) {
    RaiseAt(point == StartPoint::BeforeSdl ? At::BeforeSdl : At::Video);
}

// The first window composed is the one the title's picture is drawn in; the title's has PLAY.
void NoteComposedWindow(Gadget* window) {
    if (guitest::Find(window, "PLAY"))
        g_title_shown = true;
    else
        RaiseAt(At::PictureWindow);
}

void RaiseAtTitleFrame() {
    if (g_title_shown) RaiseAt(At::TitleFrame);
}

// Runs the game in a child with the settings under config and the signal raised at the stage:
// it ends with status 0 at the first step that can stop.
void ExpectSignalEndsTheStart(const fs::path& config, const StartSignal& signal,
                              const StartStage& stage) {
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    g_start_signal = signal.signal;
    g_start_at = stage.at;
    EXPECT_EXIT(
        {
            for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGALRM}) std::signal(sig, SIG_DFL);
            alarm(120);  // a start-up that runs on ends here rather than at the test's limit
            std::atexit([] {
                std::fprintf(stderr, "raised: %s, title shown: %s.\n", g_raised ? "yes" : "no",
                             g_title_shown ? "yes" : "no");
            });
            SetStartHook(&RaiseAtStartPoint);
            guitest::OnWindowComposed(&NoteComposedWindow);
            SetTestFlipHook(&RaiseAtTitleFrame);
            GameMain();
        },
        testing::ExitedWithCode(0),
        std::string("raised: yes, title shown: ") + (stage.titleShown ? "yes" : "no") + "\\.");
    unsetenv("XDG_CONFIG_HOME");
}

// One name for a run and for the child its death test starts, which runs the body again.
fs::path StartConfig(const char* kind, const StartSignal& signal, const StartStage& stage) {
    return fs::temp_directory_path() /
           (std::string("zk-") + kind + "-" + signal.name + "-" + stage.name);
}

std::string StartRowName(const testing::TestParamInfo<std::tuple<StartSignal, StartStage>>& info) {
    return std::string(std::get<0>(info.param).name) + "At" + std::get<1>(info.param).name;
}

class QuitWhileStartingDeathTest
    : public testing::TestWithParam<std::tuple<StartSignal, StartStage>> {};

TEST_P(QuitWhileStartingDeathTest, EndsTheGameAndKeepsTheSettings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto& [signal, stage] = GetParam();
    const fs::path config = StartConfig("quit-start", signal, stage);
    const fs::path settings = config / "Brimlode";
    if (!testing::internal::InDeathTestChild()) {
        fs::remove_all(config);
        fs::create_directories(settings);
        fs::permissions(settings, fs::perms::owner_all);
        // The files start-up makes where they are missing are there already.
        std::ofstream(settings / "ZKPrefs2A", std::ios::binary);
        std::ofstream(settings / "ZKPrefs1B", std::ios::binary)
            .write(reinterpret_cast<const char*>(kSavedSettings), sizeof kSavedSettings);
    }
    const auto before = FilesIn(settings);
    ExpectSignalEndsTheStart(config, signal, stage);
    EXPECT_EQ(FilesIn(settings), before);
    fs::remove_all(config);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitWhileStartingDeathTest,
                         testing::Combine(testing::ValuesIn(kStartSignals),
                                          testing::ValuesIn(kStartStages)),
                         StartRowName);

// The first launch, with no settings of the game yet: a quit signal that comes before start-up
// reads the settings ends the game with nothing made, neither the settings directory nor a
// file in it.
class QuitAtFirstLaunchDeathTest : public QuitWhileStartingDeathTest {};

TEST_P(QuitAtFirstLaunchDeathTest, EndsTheGameAndMakesNoSettings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto& [signal, stage] = GetParam();
    const fs::path config = StartConfig("first-launch", signal, stage);
    if (!testing::internal::InDeathTestChild()) {
        fs::remove_all(config);
        fs::create_directories(config);
        fs::permissions(config, fs::perms::owner_all);
    }
    ExpectSignalEndsTheStart(config, signal, stage);
    EXPECT_FALSE(fs::exists(config / "Brimlode")) << "settings made by a start that was ended";
    fs::remove_all(config);
}

// The stages before start-up reads the settings; later ones have made the missing files.
const StartStage kBeforeSettings[] = {kStartStages[0], kStartStages[1]};

INSTANTIATE_TEST_SUITE_P(Signals, QuitAtFirstLaunchDeathTest,
                         testing::Combine(testing::ValuesIn(kStartSignals),
                                          testing::ValuesIn(kBeforeSettings)),
                         StartRowName);

// A screen left with an event still waiting behind the way out: the close box of a dialog or
// of the designer behind its OK, the title window's close with a click on one of its buttons,
// the game display's close behind the Escape that leaves the flight. A dialog's or the
// designer's close only hands back to the title screen, which does not take it as its own
// close; a close of the title window or of the game display ends the game at the hand-over,
// and no screen follows.
struct Leftover {
    const char* name;
    const char* firstButton;         // pressed on the first title screen
    bool titleClose;                 // the title window's close arrives with that press
    void (*dialog)(Gadget* window);  // leaves the event in the window the button opened
    void (*pilot)();                 // leaves it in the flight the button opened
    const char* after;               // the screens that follow, in the order they show
};

void PrintTo(const Leftover& leftover, std::ostream* os) {
    *os << leftover.name;
}

int g_titles = 0;
int g_flips = 0;
bool g_left = false;  // the event is left behind
std::string g_after;  // the screens shown since

void Saw(const char* screen) {
    g_after += g_after.empty() ? screen : std::string(", ") + screen;
}

void PressOkThenClose(Gadget* window) {
    guitest::Click(guitest::Find(window, "OK"));
    guitest::CloseBox(window);
    g_left = true;
}

// Escape on the frame whose controls read it, then the display's close, which SDL still
// holds when the flight hands over.
void EscapeThenClose() {
    if (++g_flips < 60 || Cont6 != 0) return;
    InjectKey(KEY_ESCAPE, true);
    InjectKey(KEY_ESCAPE, false);
    SDL_Event close = GameDisplayClose();
    SDL_PushEvent(&close);
    g_left = true;
}

const Leftover kLeftovers[] = {
    {"DialogCloseBoxBehindOk", "Controls", false, &PressOkThenClose, nullptr, "title, save prompt"},
    {"DesignerCloseBoxBehindOk", "Design", false, &PressOkThenClose, nullptr, "title, save prompt"},
    {"GameDisplayCloseBehindEscape", "PLAY", false, nullptr, &EscapeThenClose, "nothing"},
    {"TitleCloseWithDesign", "Design", true, nullptr, nullptr, "nothing"},
    {"TitleCloseWithChoices", "Choices", true, nullptr, nullptr, "nothing"},
    {"TitleCloseWithPlay", "PLAY", true, nullptr, nullptr, "nothing"},
    {"TitleCloseWithQuit", "QUIT", true, nullptr, nullptr, "nothing"},
};

const Leftover* g_leftover = nullptr;

// The player, once per window on its first showing: the case's button on the first title
// screen, QUIT on the next, NO on the save prompt; a dialog shown after the event was left is
// closed.
void LeftoverPlayer(Gadget* window) {
    // By SDL id: a new window may be made where a freed one was.
    static std::set<Uint32> seen;
    if (!seen.insert(SDL_GetWindowID(guitest::SdlWindow(window))).second) return;
    if (guitest::Find(window, "PLAY")) {
        if (g_left) Saw("title");
        if (++g_titles > 1) {
            guitest::Click(guitest::Find(window, "QUIT"));
            return;
        }
        guitest::Click(guitest::Find(window, g_leftover->firstButton));
        if (g_leftover->titleClose) {
            guitest::CloseBox(window);
            g_left = true;
        }
    } else if (Gadget* no = guitest::Find(window, "NO")) {
        if (g_left) Saw("save prompt");
        guitest::Click(no);
    } else if (g_left) {
        Saw("dialog");
        guitest::CloseBox(window);
    } else if (guitest::Find(window, "OK") && g_leftover->dialog) {
        g_leftover->dialog(window);
    }
}

// The case's pilot until the event is left; a flight shown since is left with Escape.
void LeftoverFlight() {
    if (!GameDisplay()) return;
    if (!g_left) {
        if (g_leftover->pilot) g_leftover->pilot();
        return;
    }
    if (!g_after.ends_with("flight")) Saw("flight");
    InjectKey(KEY_ESCAPE, true);
    InjectKey(KEY_ESCAPE, false);
}

class LeftAtAScreenChangeDeathTest : public testing::TestWithParam<Leftover> {};

TEST_P(LeftAtAScreenChangeDeathTest, IsNotSeenByTheNextScreen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // One name for this run and for the child the death test starts, which runs this body again.
    const fs::path config =
        fs::temp_directory_path() / (std::string("zk-leftover-") + GetParam().name);
    if (!testing::internal::InDeathTestChild()) fs::remove_all(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    g_leftover = &GetParam();
    EXPECT_EXIT(
        {
            std::atexit([] {
                std::fprintf(stderr, "after the leftover: %s.\n",
                             g_after.empty() ? "nothing" : g_after.c_str());
            });
            guitest::OnWindowComposed(&LeftoverPlayer);
            SetTestFlipHook(&LeftoverFlight);
            GameMain();
        },
        testing::ExitedWithCode(0), std::string("after the leftover: ") + GetParam().after + "\\.");
    fs::remove_all(config);
    unsetenv("XDG_CONFIG_HOME");
}

INSTANTIATE_TEST_SUITE_P(Leftovers, LeftAtAScreenChangeDeathTest, testing::ValuesIn(kLeftovers),
                         [](const testing::TestParamInfo<Leftover>& info) {
                             return std::string(info.param.name);
                         });

// A key pressed with the Escape that leaves a flight: G, taken in with it, or still waiting in
// SDL's queue when the flight hands over. The next flight starts with its gear as it was.
struct KeyWithEscape {
    const char* name;
    void (*press)();
};

void PrintTo(const KeyWithEscape& key, std::ostream* os) {
    *os << key.name;
}

const KeyWithEscape kKeysWithEscape[] = {
    {"TakenIn",
     [] {
         InjectKey(KEY_G, true);
         InjectKey(KEY_G, false);
     }},
    {"StillInSdlsQueue",
     [] {
         for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
             SDL_Event e{};
             e.type = type;
             e.key.windowID = SDL_GetWindowID(GameDisplay()->window);
             e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
             e.key.keysym.sym = SDLK_g;
             e.key.keysym.scancode = SDL_SCANCODE_G;
             SDL_PushEvent(&e);
         }
     }},
};

const KeyWithEscape* g_key_with_escape = nullptr;
int g_key_flips = 0;

// A frame's time; some frames into the flight, Escape with the key on the frame whose
// controls read Escape.
void EscapeWithKey() {
    AdvanceTestClock(16);
    if (!g_key_with_escape || ++g_key_flips < 20 || Cont6 != 0) return;
    InjectKey(KEY_ESCAPE, true);
    InjectKey(KEY_ESCAPE, false);
    g_key_with_escape->press();
    g_key_with_escape = nullptr;
}

class KeyLeftInAFlight : public testing::TestWithParam<KeyWithEscape> {};

TEST_P(KeyLeftInAFlight, DoesNotActInTheNextFlight) {
    PrepareTestFlight(1, 5000);
    g_key_flips = 0;
    g_key_with_escape = &GetParam();
    SetTestFlipHook(&EscapeWithKey);
    EXPECT_EQ(RunScreen(Screen::Flight), Screen::Title);
    SetTestFlipHook(nullptr);
    ASSERT_EQ(g_key_with_escape, nullptr) << "the flight ended before Escape";

    ASSERT_TRUE(OpenTestFlight(1, 9000));
    const int gear = GEARS;
    for (int i = 0; i < 14; ++i) {  // each frame phase twice
        AdvanceTestClock(16);
        ASSERT_TRUE(FlightFrame());
    }
    EXPECT_EQ(int(GEARS), gear);
    EndGraphics();
    ReleaseTestClock();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyLeftInAFlight, testing::ValuesIn(kKeysWithEscape),
                         [](const testing::TestParamInfo<KeyWithEscape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
