// Measuring in a child process: zk_bench runs itself in one of its roles (the floor program,
// the game) and reads back the figures the child prints, so that each figure covers one whole
// process and all its threads, and nothing the benchmark process did before.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Monotonic time in milliseconds, comparable between processes.
double MonotonicMs();
// CPU time of the whole process, all threads, in milliseconds.
double ProcessCpuMs();
// CPU time of the calling thread, in milliseconds.
double ThreadCpuMs();
// Resident memory of this process in MB (VmRSS).
double ResidentMB();

// In a child: hands a figure to the parent.
void Report(const std::string& name, double value);

struct ChildRun {
    bool ok = false;
    double startedMs = 0;  // MonotonicMs() just before the child was started
    std::map<std::string, double> figures;
    double Get(const std::string& name) const {
        auto it = figures.find(name);
        return it == figures.end() ? 0 : it->second;
    }
};

// Runs "zk_bench --role <role>" and collects what it reports; a child that has not ended after
// timeoutSeconds is killed, and the run is not ok.
ChildRun RunChild(const std::string& role, int timeoutSeconds = 120);

// The roles, each run in a child by main(); they return the exit status. The floor is plain
// (clear and swap, unpaced) or textured (one full-screen textured quad, 60 frames a second).
enum class FloorKind { Plain, Textured };
int FloorRole(FloorKind kind);
// Full-screen quads filled in the ways a frame fills pixels, each unpaced after a clear, and
// the clear and swap alone: CPU per frame of each.
int FillRole();
int GameRole();
