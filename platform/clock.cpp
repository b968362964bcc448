// The millisecond clock over the boot-time clock, delays, and the test clock.
#include "platform/clock.h"

#include <time.h>

#include <chrono>
#include <thread>

namespace {
bool g_frozen = false;
uint32_t g_frozen_ms = 0;
DelayHook g_delay_hook = nullptr;
}  // namespace

int32_t MilliSecs() {
    if (g_frozen) return static_cast<int32_t>(g_frozen_ms);
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    const uint64_t ms =
        static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<int32_t>(static_cast<uint32_t>(ms));  // wraps like the original counter
}

void Delay(int ms) {
    // Commands given before the wait are heard from its start.
    if (g_delay_hook) g_delay_hook();
    if (ms > 0) {
        if (g_frozen) {
            g_frozen_ms += static_cast<uint32_t>(ms);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        }
    }
}

void SetTestClock(int32_t ms) {
    g_frozen = true;
    g_frozen_ms = static_cast<uint32_t>(ms);
}

void AdvanceTestClock(int32_t ms) {
    g_frozen_ms += static_cast<uint32_t>(ms);
}

void ReleaseTestClock() {
    g_frozen = false;
}

void SetDelayHook(DelayHook hook) {
    g_delay_hook = hook;
}
