// What the floor program and the game measure alike: the window size, the frame counts, and
// the CPU time (all threads) and wall time per frame.
#pragma once

#include "bench/child.h"

inline constexpr int kFrameW = 1920, kFrameH = 1080;
inline constexpr int kWarmUpFrames = 30;
inline constexpr int kMeasuredFrames = 150;

struct FrameMeter {
    double cpu = 0, wall = 0;
    void Start() {
        cpu = ProcessCpuMs();
        wall = MonotonicMs();
    }
    void ReportPerFrame(int frames) const {
        Report("frame_cpu_ms", (ProcessCpuMs() - cpu) / frames);
        Report("frame_wall_ms", (MonotonicMs() - wall) / frames);
    }
};
