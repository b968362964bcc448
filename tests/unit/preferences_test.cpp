// The preferences file: probing, reading with its range rules, and the atomic save.
#include "frontend/preferences.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "game/settings.h"

namespace fs = std::filesystem;

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Le32(int32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 255);
    return s;
}

// A file in the long layout with the given fields; tests change single bytes of it.
std::string LongFile(int32_t gw, int32_t gh, std::string designToGgi, int32_t winds, int32_t score,
                     std::string tail) {
    return "[ZRKV]\r\n" + Le32(gw) + Le32(gh) + designToGgi + Le32(winds) + Le32(score) +
           std::string(3, '\0') + tail;
}

// What stands at a path, a link not followed: its inode and its type and mode; zeros for
// nothing. A file renamed keeps both.
std::pair<ino_t, mode_t> Node(const std::string& path) {
    struct stat st {};
    lstat(path.c_str(), &st);
    return {st.st_ino, st.st_mode};
}

// A marked file in the long layout holding a screen size and default values elsewhere.
std::string MarkedWithSize(int32_t gw, int32_t gh) {
    return LongFile(gw, gh, std::string("\x01\x64\x64\x64\x64\x00\x00\x00\x01\x01\x01\x04", 12), 0,
                    0, std::string("\x04\x04\x04\x01\x01\x00\x01", 7));
}

// Collects what the process writes to standard error while it lives, through a pipe (a size
// limit on files does not touch it); what would not fit in the pipe is dropped.
class StderrCapture {
public:
    StderrCapture() : saved_(dup(2)) {
        std::fflush(stderr);
        if (pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) std::abort();
        dup2(pipe_[1], 2);
    }
    ~StderrCapture() {
        dup2(saved_, 2);
        for (int fd : {saved_, pipe_[0], pipe_[1]}) close(fd);
    }
    // The lines written since the last call.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string line;
        char c = 0;
        while (read(pipe_[0], &c, 1) == 1) {
            if (c != '\n') {
                line.push_back(c);
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        return lines;
    }

private:
    int saved_;
    int pipe_[2];
};

// Runs body in a child process. Returns the child's exit status (-1 when it did not exit) and
// what it wrote on standard error.
int RunInChild(const std::function<int()>& body, std::string& err) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return -1;
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 2);
        _exit(body());
    }
    close(out[1]);
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) err.append(buf, n);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs body in a child process as a user who is not root (nobody when the tests run as root,
// who reads any file; everything under tree is given to nobody first).
int RunAsUser(const fs::path& tree, const std::function<int()>& body, std::string& err) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        lchown(tree.c_str(), kNobody, kNobody);
        for (const auto& e : fs::recursive_directory_iterator(tree))
            lchown(e.path().c_str(), kNobody, kNobody);
    }
    return RunInChild(
        [&] {
            if (geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                return 125;
            return body();
        },
        err);
}

// The exit status of a child that could not set up a read-only file system.
constexpr int kNoReadOnlyMount = 124;

bool WriteText(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == ssize_t(text.size());
    if (fd >= 0) close(fd);
    return ok;
}

// Runs body in a child process that sees, at the directory dir, a new file system holding
// what fill puts there, mounted read-only: in a user namespace of its own, where even root
// cannot write it. kNoReadOnlyMount when the system lets no process make one.
int RunOnReadOnlyFileSystem(const std::string& dir, const std::function<void()>& fill,
                            const std::function<int()>& body, std::string& err) {
    return RunInChild(
        [&] {
            const std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
                !WriteText("/proc/self/setgroups", "deny") ||
                !WriteText("/proc/self/uid_map", uid + " " + uid + " 1") ||
                !WriteText("/proc/self/gid_map", gid + " " + gid + " 1") ||
                mount("zk-prefs", dir.c_str(), "tmpfs", 0, "mode=0700") != 0)
                return kNoReadOnlyMount;
            fill();
            if (mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return kNoReadOnlyMount;
            return body();
        },
        err);
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("zk-prefs-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        SettingsDefaults();
        Name = "ZKprefs1A";
        dir_ = (root_ / "config" / "Brimlode").string() + "/";
    }
    void TearDown() override {
        fs::remove_all(root_);
        unsetenv("XDG_CONFIG_HOME");
        SettingsDefaults();
    }
    // The names in the preferences directory.
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }
    fs::path root_;
    std::string dir_;
};

}  // namespace

TEST_F(PrefsTest, FirstStartCreatesThePrivateDirectoryAndThreeEmptyFilesAndReadsNothing) {
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Path, dir_);
    struct stat st {};
    ASSERT_EQ(stat(dir_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    for (const char* f : {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"}) {
        EXPECT_TRUE(fs::exists(dir_ + f)) << f;
        EXPECT_EQ(fs::file_size(dir_ + f), 0u) << f;
    }
    EXPECT_EQ(Name, "ZKprefs1A");
    EXPECT_EQ(GGI, 4);
    EXPECT_EQ(START, 1);
    EXPECT_EQ(PW0, 100);
}

TEST_F(PrefsTest, YesWritesTheExact46BytesThatTheNextStartReadsBack) {
    InitZKprefs();
    GW = 1366;
    GH = 768;
    WINGS = 2;
    PB0 = 75;
    PE0 = 80;
    PW0 = 135;
    PT0 = 90;
    COLB[0] = 200;
    COLB[1] = 10;
    COLB[2] = 30;
    START = 24;
    SCRON = 0;
    PEAK = 3;
    GGI = 7;
    WINDS = -20;
    SCORE = 300;
    SCOROLD = 500;  // the larger score is kept
    Kkeyrp = 2;
    Kmouse = 8;
    Kscrol = 5;
    WAVE = 3;
    WIND = 2;
    SKIL = 9;
    VISU = 0;
    ASSERT_TRUE(WritZKprefs());
    const std::string expected =
        LongFile(1366, 768, std::string("\x02\x4b\x50\x87\x5a\xc8\x0a\x1e\x18\x00\x03\x07", 12),
                 -20, 500, std::string("\x02\x08\x05\x03\x02\x09\x00", 7));
    EXPECT_EQ(Bytes(dir_ + "ZKPrefs1B"), expected);
    EXPECT_FALSE(fs::exists(dir_ + "ZKPrefs1B.tmp"));

    SettingsDefaults();
    Name = "ZKprefs1A";
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Name, "ZKPrefs1B");
    EXPECT_EQ(GW, 1366);
    EXPECT_EQ(PW0, 135);
    EXPECT_EQ(COLB[0], 200);
    EXPECT_EQ(WINDS, -20);
    EXPECT_EQ(SCORE, 500);
    EXPECT_EQ(SCOROLD, 500);
    EXPECT_EQ(Kmouse, 8);
    EXPECT_EQ(SKIL, 9);
    EXPECT_EQ(VISU, 0);
}

TEST_F(PrefsTest, ProbingOrderAndMarkerRules) {
    fs::create_directories(dir_);
    const std::string marked =
        LongFile(0, 0, std::string(12, '\x05'), 0, 0, std::string(7, '\x02'));
    struct Case {
        std::string first2A, first1B;  // contents; "-" for a missing file
        std::string chosen;
        bool oneACreated;
    } cases[] = {
        {"", marked, "ZKPrefs1B", false},            // empty 2A, marked 1B: 1A never made
        {"[zrkv]\r\n", marked, "ZKPrefs1B", false},  // case matters
        {" [ZRKV]\r\n", "-", "ZKprefs1A", true},     // a blank makes it no marker
        {"[ZRKV]\n" + std::string(38, '\x01'), marked, "ZKPrefs2A", false},  // LF alone is a marker
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Put(dir_ + "ZKPrefs2A", c.first2A);
        if (c.first1B != "-") Put(dir_ + "ZKPrefs1B", c.first1B);
        Name = "ZKprefs1A";
        InitZKprefs();
        EXPECT_EQ(Name, c.chosen) << c.first2A;
        EXPECT_EQ(fs::exists(dir_ + "ZKPrefs1A"), c.oneACreated) << c.first2A;
        EXPECT_EQ(Bytes(dir_ + "ZKPrefs2A"), c.first2A);  // never changed
    }
}

TEST_F(PrefsTest, RangeRulesOnReading) {
    fs::create_directories(dir_);
    struct Case {
        int offset;  // in the long layout
        uint8_t stored;
        uint8_t* field;
        int expected;
    } cases[] = {
        {16, 0, &WINGS, 1},  {16, 7, &WINGS, 2},    {17, 65, &PB0, 70},   {17, 200, &PB0, 140},
        {17, 73, &PB0, 73},  {24, 0, &START, 1},    {24, 30, &START, 26}, {24, 20, &START, 20},
        {25, 5, &SCRON, 1},  {27, 1, &GGI, 2},      {27, 12, &GGI, 9},    {26, 9, &PEAK, 3},
        {26, 0, &PEAK, 1},   {42, 7, &WAVE, 3},     {43, 9, &WIND, 2},    {45, 4, &VISU, 1},
        {39, 0, &Kkeyrp, 2}, {40, 200, &Kmouse, 8}, {41, 5, &Kscrol, 5},
    };
    std::string base =
        LongFile(1024, 768, std::string("\x01\x64\x64\x64\x64\x00\x00\x00\x01\x01\x01\x04", 12), 0,
                 0, std::string("\x04\x04\x04\x01\x01\x00\x01", 7));
    for (const Case& c : cases) {
        std::string f = base;
        f[c.offset] = static_cast<char>(c.stored);
        Put(dir_ + "ZKPrefs2A", f);
        SettingsDefaults();
        InitZKprefs();
        ReadZKprefs();
        EXPECT_EQ(*c.field, c.expected) << "offset " << c.offset << " stored " << int(c.stored);
    }
    for (auto [stored, expected] : {std::pair{-80, -50}, {150, 100}, {60, 60}}) {
        std::string f = base.substr(0, 28) + Le32(stored) + base.substr(32);
        Put(dir_ + "ZKPrefs2A", f);
        InitZKprefs();
        ReadZKprefs();
        EXPECT_EQ(WINDS, expected);
    }
    for (auto [stored, score] :
         {std::pair{10000000, 10000000}, {-10000000, -10000000}, {10000001, 0}, {INT32_MIN, 0}}) {
        std::string f = base.substr(0, 32) + Le32(stored) + base.substr(36);
        Put(dir_ + "ZKPrefs2A", f);
        InitZKprefs();
        ReadZKprefs();
        EXPECT_EQ(SCORE, score);
        EXPECT_EQ(SCOROLD, stored);
    }
}

TEST_F(PrefsTest, ShortLayoutAndTruncatedFilesSetOnlyTheFieldsPresent) {
    fs::create_directories(dir_);
    // A marked short-layout 1A: up to the score; the sensitivities keep their values.
    Put(dir_ + "ZKPrefs1A",
        LongFile(1280, 1024, std::string("\x02\x64\x64\x64\x64\x01\x02\x03\x05\x01\x01\x03", 12),
                 10, 77, "")
            .substr(0, 36));
    Kkeyrp = 6;
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Name, "ZKPrefs1A");
    EXPECT_EQ(GW, 1280);
    EXPECT_EQ(WINGS, 2);
    EXPECT_EQ(SCORE, 77);
    EXPECT_EQ(Kkeyrp, 6);

    // A marked long-layout file of 20 bytes: GW to PW0, the rest keeps its values.
    SettingsDefaults();
    Put(dir_ + "ZKPrefs2A",
        LongFile(1600, 900, std::string("\x09\x10\xff\x50\x90\x00\x00\x00\x05\x00\x00\x09", 12), 0,
                 0, "")
            .substr(0, 20));
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(GW, 1600);
    EXPECT_EQ(WINGS, 2);
    EXPECT_EQ(PB0, 70);
    EXPECT_EQ(PE0, 140);
    EXPECT_EQ(PW0, 80);
    EXPECT_EQ(PT0, 100);
    EXPECT_EQ(START, 1);
    // Garbage and empty files never stop the start.
    Put(dir_ + "ZKPrefs2A", std::string("\xff\xfe\x00garbage", 10));
    Put(dir_ + "ZKPrefs1A", "");
    SettingsDefaults();
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(GW, 0);
}

TEST_F(PrefsTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    InitZKprefs();
    GW = 1024;
    ASSERT_TRUE(WritZKprefs());
    const std::string before = Bytes(dir_ + "ZKPrefs1B");
    // Files may grow to 10 bytes only: the write of the new file fails part way.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit small{10, old.rlim_max};
    signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    GW = 1920;
    StderrCapture err;
    const bool saved = WritZKprefs();
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(saved);
    EXPECT_EQ(err.Lines(), std::vector<std::string>{"Zerkavo: settings not saved to " + dir_ +
                                                    "ZKPrefs1B: File too large"});
    EXPECT_EQ(Bytes(dir_ + "ZKPrefs1B"), before);
    EXPECT_EQ(Entries(), (std::set<std::string>{"ZKPrefs1A", "ZKPrefs1B", "ZKPrefs2A"}));
    ASSERT_TRUE(WritZKprefs());
    EXPECT_NE(Bytes(dir_ + "ZKPrefs1B"), before);
}

TEST_F(PrefsTest, TheSaveFollowsNoLinkAndNoLeftOverBlocksIt) {
    InitZKprefs();
    const std::string victim = (root_ / "victim").string();
    Put(victim, "someone else's file");
    // A link where a fixed temporary name would be, and what a crash may leave behind.
    fs::create_symlink(victim, dir_ + "ZKPrefs1B.tmp");
    fs::create_directories(dir_ + "ZKPrefs1B.tmp.old");
    Put(dir_ + "ZKPrefs1B.tmp.abcdefgh", "half a file");
    const std::set<std::string> before = Entries();
    GW = 1440;
    ASSERT_TRUE(WritZKprefs());
    EXPECT_EQ(Bytes(victim), "someone else's file");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ + "ZKPrefs1B")));
    EXPECT_EQ(fs::file_size(dir_ + "ZKPrefs1B"), 46u);
    EXPECT_EQ(Entries(), before);  // the temporary file became ZKPrefs1B
    ASSERT_TRUE(WritZKprefs());    // and again
    EXPECT_EQ(Entries(), before);
}

TEST_F(PrefsTest, StartUpRemovesOnlyTheTemporaryFilesOfSavesCutShortLongAgo) {
    fs::create_directories(dir_);
    const std::string stale = (root_ / "stale").string();
    Put(stale, "");
    const std::string players = (root_ / "players-file").string();
    Put(players, "[ZRKV]\r\n");
    enum Kind { kFile, kLink, kDir, kHardLink };
    struct Case {
        std::string name;
        Kind kind;
        bool old;  // last written an hour ago, else just now
        bool removed;
    } cases[] = {
        {".ZKPrefs1B.zk-save-abcd1234", kFile, true, true},  // left by a save that was killed
        {".ZKPrefs1B.zk-save-0000zzzz", kFile, true, true},
        {".ZKPrefs1B.zk-save-zzzz9999", kFile, false, false},  // may be a save running now
        // What a player may keep beside the settings, however old.
        {"ZKPrefs1B", kFile, true, false},
        {"ZKPrefs1B.20240101", kFile, true, false},
        {"ZKPrefs1B.original", kFile, true, false},
        {"ZKPrefs1B.settings", kFile, true, false},
        {"ZKPrefs1B.unreadable", kFile, true, false},
        {"ZKPrefs1B.unreadable-2", kFile, true, false},
        {"ZKPrefs1B.abcd1234", kFile, true, false},  // as earlier versions named their own
        {"ZKPrefs1B.tmp", kFile, true, false},
        {"ZKPrefs1B.zk-save-abcd1234", kFile, true, false},
        // Near the game's own name, but not it.
        {".ZKPrefs1B.zk-save-abcd12345", kFile, true, false},
        {".ZKPrefs1B.zk-save-abcd123", kFile, true, false},
        {".ZKPrefs1B.zk-save-ABCD1234", kFile, true, false},
        {".ZKPrefs2A.zk-save-abcd1234", kFile, true, false},
        {".ZKPrefs1B.zk-save-link1234", kLink, true, false},  // to an old file: still a link
        {".ZKPrefs1B.zk-save-dirs1234", kDir, true, false},
        {".ZKPrefs1B.zk-save-nobody12", kFile, true, false},      // given to another user below
        {".ZKPrefs1B.zk-save-hard1234", kHardLink, true, false},  // also a player's file
    };
    const timespec anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, stale.c_str(), anHourAgo, 0), 0);
    for (const Case& c : cases) {
        const std::string path = dir_ + c.name;
        if (c.kind == kFile) Put(path, "[ZRKV]\r\n");
        if (c.kind == kLink) fs::create_symlink(stale, path);
        if (c.kind == kDir) fs::create_directory(path);
        if (c.kind == kHardLink) fs::create_hard_link(players, path);
        if (c.old) {
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), anHourAgo, AT_SYMLINK_NOFOLLOW), 0);
        }
    }
    const std::string others = ".ZKPrefs1B.zk-save-nobody12";
    const bool othersFile = lchown((dir_ + others).c_str(), 65534, 65534) == 0;
    InitZKprefs();
    for (const Case& c : cases) {
        if (c.name == others && !othersFile) continue;  // only root gives files away
        EXPECT_EQ(fs::exists(fs::symlink_status(dir_ + c.name)), !c.removed) << c.name;
    }
    EXPECT_TRUE(fs::exists(stale));
    EXPECT_EQ(Bytes(players), "[ZRKV]\r\n");
    EXPECT_EQ(Name, "ZKPrefs1B");  // and the settings file is read as ever
}

TEST_F(PrefsTest, ASaveKilledPartWayLeavesAHiddenFileThatAStartTenMinutesLaterRemoves) {
    InitZKprefs();
    GW = 1024;
    ASSERT_TRUE(WritZKprefs());
    const std::set<std::string> saved = Entries();
    const std::string before = Bytes(dir_ + "ZKPrefs1B");
    // A size limit whose signal is left to kill ends the save after its first bytes.
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit small{10, 10}, noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &small);
        GW = 1920;
        WritZKprefs();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    std::set<std::string> left = Entries();
    for (const std::string& name : saved) left.erase(name);
    ASSERT_EQ(left.size(), 1u);
    const std::string temp = *left.begin();
    EXPECT_TRUE(temp.starts_with(".ZKPrefs1B.")) << temp;  // hidden, beside the file it replaces
    EXPECT_EQ(Bytes(dir_ + "ZKPrefs1B"), before);

    InitZKprefs();  // soon after: it may be a save still going on
    EXPECT_TRUE(fs::exists(dir_ + temp));
    const timespec tenMinutesAgo[2] = {{time(nullptr) - 600, 0}, {time(nullptr) - 600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir_ + temp).c_str(), tenMinutesAgo, 0), 0);
    InitZKprefs();
    EXPECT_EQ(Entries(), saved);
    EXPECT_EQ(Bytes(dir_ + "ZKPrefs1B"), before);
}

TEST_F(PrefsTest, LinksAmongTheCandidatesAreNeitherFollowedNorRead) {
    fs::create_directories(dir_);
    const fs::path elsewhere = root_ / "elsewhere";
    fs::create_directories(elsewhere);
    const auto made = [&] {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(elsewhere)) names.insert(e.path().filename());
        return names;
    };
    // Each link is named, once, at start-up.
    std::vector<std::string> notRead;
    for (const char* f : {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"})
        notRead.push_back("Zerkavo: settings file " + dir_ + f +
                          " not read: a symbolic link, which is not followed");
    StderrCapture err;
    // Three links to missing files: start-up creates nothing at their targets.
    for (const char* f : {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"})
        fs::create_symlink(elsewhere / (std::string("missing-") + f), dir_ + f);
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(made(), std::set<std::string>{});
    EXPECT_EQ(Name, "ZKprefs1A");
    for (const char* f : {"ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A"})
        EXPECT_TRUE(fs::is_symlink(dir_ + f)) << f;
    EXPECT_EQ(err.Lines(), notRead);

    // A link to a marked file is not read either.
    Put((elsewhere / "marked").string(), MarkedWithSize(1366, 768));
    fs::remove(dir_ + "ZKPrefs2A");
    fs::create_symlink(elsewhere / "marked", dir_ + "ZKPrefs2A");
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Name, "ZKprefs1A");
    EXPECT_EQ(GW, 0);
    EXPECT_EQ(err.Lines(), notRead);

    // The save keeps the link aside, pointing where it did, and writes a file in its place.
    GW = 1920;
    ASSERT_TRUE(WritZKprefs());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ + "ZKPrefs1B")));
    EXPECT_EQ(fs::read_symlink(dir_ + "ZKPrefs1B.unreadable"), elsewhere / "missing-ZKPrefs1B");
    EXPECT_EQ(made(), std::set<std::string>{"marked"});
    EXPECT_EQ(Bytes((elsewhere / "marked").string()), MarkedWithSize(1366, 768));
    EXPECT_EQ(err.Lines(), std::vector<std::string>{"Zerkavo: " + dir_ +
                                                    "ZKPrefs1B is a symbolic link, which a save "
                                                    "does not replace; kept as " +
                                                    dir_ + "ZKPrefs1B.unreadable"});
}

TEST_F(PrefsTest, StartUpNamesADirectoryThePlayerCannotWriteAndALinkItDidNotRead) {
    const std::string twoA = dir_ + "ZKPrefs2A", oneB = dir_ + "ZKPrefs1B";
    const std::string elsewhere = (root_ / "elsewhere").string();
    struct Case {
        const char* what;
        std::function<void()> make;
        int32_t gw;       // what start-up read
        std::string err;  // what it said
    } cases[] = {
        {"a first start", [&] { fs::create_directories(root_ / "config"); }, 0, ""},
        {"a directory of regular files",
         [&] {
             fs::create_directories(dir_);
             Put(twoA, MarkedWithSize(1366, 768));
         },
         1366, ""},
        {"a directory the player cannot write",
         [&] {
             fs::create_directories(dir_);
             Put(twoA, MarkedWithSize(1366, 768));
             fs::permissions(dir_, fs::perms(0500));
         },
         1366, "Zerkavo: settings directory " + dir_ + " not writable: Permission denied\n"},
        {"a link to a marked file before a marked file",
         [&] {
             fs::create_directories(dir_);
             Put(elsewhere, MarkedWithSize(1366, 768));
             fs::create_symlink(elsewhere, twoA);
             Put(oneB, MarkedWithSize(1280, 1024));
         },
         1280,
         "Zerkavo: settings file " + twoA + " not read: a symbolic link, which is not followed\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(root_);
        c.make();
        std::string err;
        // As a user who is not root: root may write where the player may not.
        const int status = RunAsUser(
            root_,
            [&] {
                InitZKprefs();
                ReadZKprefs();
                return GW == c.gw ? 0 : 1;
            },
            err);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(err, c.err);
    }
}

TEST_F(PrefsTest, ADirectoryOnAReadOnlyFileSystemIsNamedAndStillRead) {
    fs::create_directories(dir_);
    std::string err;
    const int status = RunOnReadOnlyFileSystem(
        dir_, [&] { Put(dir_ + "ZKPrefs2A", MarkedWithSize(1366, 768)); },
        [] {
            InitZKprefs();
            ReadZKprefs();
            return GW == 1366 ? 0 : 1;
        },
        err);
    if (status == kNoReadOnlyMount) GTEST_SKIP() << "no read-only file system can be made here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(err,
              "Zerkavo: settings directory " + dir_ + " not writable: Read-only file system\n");
}

TEST_F(PrefsTest, AFileThatCouldNotBeReadIsKeptAsideWhenTheSaveReplacesIt) {
    fs::create_directories(dir_);
    const std::string file = dir_ + "ZKPrefs1B";
    const std::string kept[] = {file + ".unreadable", file + ".unreadable-2"};
    // Twice: a second file that cannot be read leaves the first one kept as it is.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::string stored = MarkedWithSize(1366 + run, 768);
        Put(file, stored);
        fs::permissions(file, fs::perms::none);
        std::string err;
        const int status = RunAsUser(
            root_,
            [] {
                InitZKprefs();
                ReadZKprefs();
                if (GW != 0) return 1;  // it was read after all
                GW = 1920;
                return WritZKprefs() ? 0 : 2;
            },
            err);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(err, "Zerkavo: settings file " + file + " not read: Permission denied\n" +
                           "Zerkavo: " + file + " could not be read at start-up; kept as " +
                           kept[run] + "\n");
        std::error_code missing;
        fs::permissions(kept[run], fs::perms::owner_read, missing);
        EXPECT_EQ(Bytes(kept[run]), stored);
        EXPECT_EQ(Bytes(file).substr(8, 4), Le32(1920));
    }
    EXPECT_EQ(Bytes(kept[0]), MarkedWithSize(1366, 768));
}

TEST_F(PrefsTest, ADirectoryOthersMayWriteIsNotUsed) {
    for (const fs::perms mode : {fs::perms(0777), fs::perms(0770), fs::perms(0702)}) {
        fs::remove_all(root_);
        fs::create_directories(dir_);
        Put(dir_ + "ZKPrefs2A", MarkedWithSize(1366, 768));
        fs::permissions(dir_, mode);
        SettingsDefaults();
        StderrCapture err;
        InitZKprefs();
        ReadZKprefs();
        EXPECT_EQ(Path, "") << int(mode);
        EXPECT_EQ(GW, 0) << int(mode);  // nothing read
        EXPECT_FALSE(WritZKprefs()) << int(mode);
        EXPECT_FALSE(WritZKprefs()) << int(mode);
        EXPECT_EQ(Entries(), std::set<std::string>{"ZKPrefs2A"}) << int(mode);  // nothing made
        // Named with the reason at start-up, and the reason again at each failed save.
        const std::string why = "writable by group or others";
        EXPECT_EQ(err.Lines(), (std::vector<std::string>{
                                   "Zerkavo: settings directory " + dir_ + " not used: " + why,
                                   "Zerkavo: settings not saved to " + dir_ + ": " + why,
                                   "Zerkavo: settings not saved to " + dir_ + ": " + why}))
            << int(mode);
    }
}

TEST_F(PrefsTest, ADirectoryOfAnotherUserIsNotUsed) {
    fs::create_directories(dir_);
    Put(dir_ + "ZKPrefs2A", MarkedWithSize(1366, 768));
    // Only root may give a directory away; the test needs another owner to mean anything.
    if (chown(dir_.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot give the directory away";
    StderrCapture err;
    InitZKprefs();
    ReadZKprefs();
    EXPECT_EQ(Path, "");
    EXPECT_EQ(GW, 0);
    EXPECT_FALSE(WritZKprefs());
    EXPECT_EQ(Entries(), std::set<std::string>{"ZKPrefs2A"});
    EXPECT_EQ(err.Lines(),
              (std::vector<std::string>{
                  "Zerkavo: settings directory " + dir_ + " not used: owned by another user",
                  "Zerkavo: settings not saved to " + dir_ + ": owned by another user"}));
}

TEST_F(PrefsTest, AFileForTheDirectoryOrADirectoryForTheFileIsNamedWithItsReason) {
    const std::string oneB = dir_ + "ZKPrefs1B";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string startUp;  // the line at start-up
        std::string save;     // the line at each failed save
        int32_t gw;           // what start-up read
    } cases[] = {
        {"a file where the directory should be",
         [&] {
             fs::create_directories(root_ / "config");
             Put((root_ / "config" / "Brimlode").string(), MarkedWithSize(1366, 768));
         },
         "settings directory " + dir_ + " not used: Not a directory",
         "settings not saved to " + dir_ + ": Not a directory", 0},
        {"a directory where ZKPrefs1B should be",
         [&] {
             fs::create_directories(oneB);
             Put(dir_ + "ZKPrefs1A", MarkedWithSize(1280, 1024).substr(0, 36));
         },
         "settings file " + oneB + " not read: Is a directory",
         "settings not saved to " + oneB + ": Is a directory", 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        c.make();
        SettingsDefaults();
        Name = "ZKprefs1A";
        StderrCapture err;
        InitZKprefs();
        ReadZKprefs();
        EXPECT_EQ(GW, c.gw);
        EXPECT_FALSE(WritZKprefs());
        EXPECT_FALSE(WritZKprefs());
        EXPECT_EQ(err.Lines(),
                  (std::vector<std::string>{"Zerkavo: " + c.startUp, "Zerkavo: " + c.save,
                                            "Zerkavo: " + c.save}));
    }
}

TEST_F(PrefsTest, ACandidateThatIsNoRegularFileIsNamedNotReadAndKeptAsideByTheSave) {
    const std::string twoA = dir_ + "ZKPrefs2A", oneB = dir_ + "ZKPrefs1B";
    const fs::path elsewhere = root_ / "elsewhere";
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> make;  // false: this system cannot make it
        std::string reason;                            // said at start-up
        std::string kind;                              // said by the save
    } cases[] = {
        {"a link to a marked file",
         [&](const std::string& at) {
             fs::create_symlink(elsewhere / "marked", at);
             return true;
         },
         "a symbolic link, which is not followed", "a symbolic link"},
        {"a dangling link",
         [&](const std::string& at) {
             fs::create_symlink(elsewhere / "missing", at);
             return true;
         },
         "a symbolic link, which is not followed", "a symbolic link"},
        {"a FIFO", [](const std::string& at) { return mkfifo(at.c_str(), 0600) == 0; },
         "a FIFO, which is not opened", "a FIFO"},
        // The null device's numbers: harmless if it were opened. Only root may make one.
        {"a device",
         [](const std::string& at) {
             return mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         "a device, which is not opened", "a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(root_);
        fs::create_directories(dir_);
        fs::create_directories(elsewhere);
        Put((elsewhere / "marked").string(), MarkedWithSize(1366, 768));
        Put(dir_ + "ZKPrefs1A", MarkedWithSize(1280, 1024).substr(0, 36));
        if (!c.make(twoA) || !c.make(oneB)) {
            std::printf("[   SKIP   ] %s: cannot be made here\n", c.what);
            continue;
        }
        const auto twoABefore = Node(twoA), oneBBefore = Node(oneB);
        SettingsDefaults();
        Name = "ZKprefs1A";
        StderrCapture err;
        auto start = std::async(std::launch::async, [] {
            InitZKprefs();
            ReadZKprefs();
        });
        if (start.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "start-up waits on " << c.what;
            // A writer lets a blocked open go on.
            for (const std::string& at : {twoA, oneB})
                ::close(::open(at.c_str(), O_WRONLY | O_NONBLOCK));
        }
        start.get();
        // Each is named, and the next file is read.
        EXPECT_EQ(Name, "ZKPrefs1A");
        EXPECT_EQ(GW, 1280);
        EXPECT_EQ(err.Lines(), (std::vector<std::string>{
                                   "Zerkavo: settings file " + twoA + " not read: " + c.reason,
                                   "Zerkavo: settings file " + oneB + " not read: " + c.reason}));

        // The save keeps what stood at ZKPrefs1B aside as it was, and says so.
        GW = 1920;
        ASSERT_TRUE(WritZKprefs());
        EXPECT_EQ(err.Lines(), std::vector<std::string>{"Zerkavo: " + oneB + " is " + c.kind +
                                                        ", which a save does not replace; "
                                                        "kept as " +
                                                        oneB + ".unreadable"});
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(oneB)));
        EXPECT_EQ(Bytes(oneB).substr(8, 4), Le32(1920));
        EXPECT_EQ(Node(oneB + ".unreadable"), oneBBefore);
        EXPECT_EQ(Node(twoA), twoABefore);
        if (fs::is_symlink(oneB + ".unreadable")) {
            EXPECT_EQ(fs::read_symlink(oneB + ".unreadable"), fs::read_symlink(twoA));
        }
        EXPECT_EQ(Bytes((elsewhere / "marked").string()), MarkedWithSize(1366, 768));
        EXPECT_FALSE(fs::exists(elsewhere / "missing"));

        // The file the save wrote is the game's own: the next save replaces it.
        ASSERT_TRUE(WritZKprefs());
        EXPECT_EQ(err.Lines(), std::vector<std::string>{});
        EXPECT_EQ(Entries(), (std::set<std::string>{"ZKPrefs1A", "ZKPrefs1B",
                                                    "ZKPrefs1B.unreadable", "ZKPrefs2A"}));
    }
}

TEST(PrefsDirectory, WithoutAnAbsoluteHomeThePasswordDatabaseGivesIt) {
    const passwd* pw = getpwuid(getuid());
    ASSERT_NE(pw, nullptr);
    const std::string expected = std::string(pw->pw_dir) + "/.config/Brimlode/";
    const char* home = std::getenv("HOME");
    const std::string saved = home ? home : "";
    struct Case {
        const char* home;  // nullptr: unset
        const char* xdg;
    } cases[] = {{nullptr, nullptr}, {"", nullptr}, {"relative/home", "relative/config"}};
    for (const Case& c : cases) {
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(PreferencesDirectory(), expected) << (c.home ? c.home : "(unset)");
    }
    home ? setenv("HOME", saved.c_str(), 1) : unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
}
