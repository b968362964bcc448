// The game started where no display can be reached: one line on standard error and status 1,
// at once, never a silent wait on a driver that shows nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
    bool ended = false;
    int status = -1;  // the exit status; -1 when killed or not ended
    std::string err;
};

// Runs the game with its environment less the variables named in unset and with those in set
// added; kills it when it has not ended within the time limit.
Outcome RunGame(const std::vector<std::string>& unset, const std::vector<std::string>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const auto named = [&](const std::string& s) { return s.substr(0, s.find('=')) == name; };
        if (std::none_of(unset.begin(), unset.end(), named) &&
            std::none_of(set.begin(), set.end(), named))
            env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(ZK_GAME_BINARY), nullptr};

    Outcome out;
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) return out;
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(pipefd[1], 2);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(pipefd[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char buf[512];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{pipefd[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
        const ssize_t n = read(pipefd[0], buf, sizeof buf);
        if (n <= 0) break;  // the end: the game has closed its side
        out.err.append(buf, static_cast<size_t>(n));
    }
    close(pipefd[0]);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            out.ended = true;
            break;
        }
        usleep(20000);
    }
    if (!out.ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        out.status = WEXITSTATUS(status);
    }
    return out;
}

}  // namespace

TEST(NoDisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    // Nothing else may stand in for the display: no Wayland socket, no driver chosen. The
    // leak check is off: the process ends through exit() with the platform half started.
    const std::filesystem::path runtime =
        std::filesystem::temp_directory_path() / ("zk-no-display-" + std::to_string(getpid()));
    std::filesystem::create_directories(runtime);
    chmod(runtime.c_str(), 0700);
    const std::vector<std::string> common = {"XDG_RUNTIME_DIR=" + runtime.string(),
                                             "ASAN_OPTIONS=detect_leaks=0"};
    struct Case {
        const char* name;
        std::vector<std::string> unset, set;
    } cases[] = {
        {"DISPLAY unset", {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {}},
        {"DISPLAY at no server",
         {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
         {"DISPLAY=:4093"}},  // no server listens there
        {"DISPLAY malformed", {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}, {"DISPLAY=no display"}},
    };
    ASSERT_FALSE(std::filesystem::exists("/tmp/.X11-unix/X4093"));
    for (Case& c : cases) {
        c.set.insert(c.set.end(), common.begin(), common.end());
        const Outcome out = RunGame(c.unset, c.set);
        EXPECT_TRUE(out.ended) << c.name << ": still running after 20 s";
        EXPECT_EQ(out.status, 1) << c.name;
        EXPECT_EQ(std::count(out.err.begin(), out.err.end(), '\n'), 1) << c.name << ": " << out.err;
        EXPECT_NE(out.err.find("display"), std::string::npos) << c.name << ": " << out.err;
        EXPECT_NE(out.err.find("DISPLAY"), std::string::npos) << c.name << ": " << out.err;
    }
    std::filesystem::remove_all(runtime);
}
