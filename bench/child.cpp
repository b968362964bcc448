// Running zk_bench in a child role and reading back what the child reports.
#include "bench/child.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
// A child's output line counts as a figure only if it starts with this word and is followed by a
// name and a number; every other line is ignored.
constexpr const char* kTag = "zk_bench_figure";

// Seconds and nanoseconds are combined into milliseconds: 2 s and 500,000 ns give 2000.5 ms.
double Ms(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

double MonotonicMs() {
    return Ms(CLOCK_MONOTONIC);
}

double ProcessCpuMs() {
    return Ms(CLOCK_PROCESS_CPUTIME_ID);
}

double ThreadCpuMs() {
    return Ms(CLOCK_THREAD_CPUTIME_ID);
}

double ResidentMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // VmRSS is given in kB, so 204800 kB gives 200 MB; the result is 0 if the line is missing.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

void Report(const std::string& name, double value) {
    std::printf("%s %s %.6f\n", kTag, name.c_str(), value);
    // The flush matters because the game role ends with _exit, which would drop figures still held
    // in the stdout buffer.
    std::fflush(stdout);
}

ChildRun RunChild(const std::string& role, int timeoutSeconds) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout goes to the pipe's write end, and both original ends are closed in the
    // child.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string self = "/proc/self/exe", flag = "--role", name = role;
    char* argv[] = {self.data(), flag.data(), name.data(), nullptr};
    pid_t pid = 0;
    run.startedMs = MonotonicMs();
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end, or read would never return 0 when the child exits.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    // Read until the child closes its end or the time is up.
    std::string out;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // A poll that times out or is interrupted just loops again; the deadline check above is
        // what ends the loop.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        char buf[4096];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    // A child still running at the deadline is killed first, so the waitpid below does not block.
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string tag, key;
        double value = 0;
        // A name reported twice keeps its last value.
        if (words >> tag >> key >> value && tag == kTag) run.figures[key] = value;
    }
    // A child that was killed or exited with a nonzero status gives a run that is not ok, even if
    // it printed figures.
    run.ok = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
