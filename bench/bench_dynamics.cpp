// The flight-model step with four aircraft in play: the player's plane cruising over the sea
// with three computer pilots chasing it, a wind blowing, and the pilots' and the wind's
// once-in-a-while frames coming round as in a flight.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "flight/dynamics.h"
#include "flight/frame_clock.h"
#include "flight/frame_loop.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "game/settings.h"
#include "platform/random.h"

namespace {

void FourAircraftInFlight() {
    SeedRnd(11);
    SettingsDefaults();
    Variables();  // the default design's flight-model parameters
    for (int i = 0; i < kAircraft; ++i) {
        XX[i] = 60000 - 1500.0f * i;
        YY[i] = -800;
        XXd[i] = XAd[i] = 260;
        YYd[i] = RR[i] = RRd[i] = RA[i] = 0;
        THROT[i] = 60;
        REC[i] = 2.5f;
        RPd[i] = 100;
        UPDN[i] = 1;
        DOWN[i] = 0;
        YHT[i] = 800;
    }
    PLANS = 3;
    std::fill(std::begin(YT), std::end(YT), 300.0f);
    std::fill(std::begin(RT), std::end(RT), 0.0f);
    YA = YB = 0.127f;
    YAd = YBd = 20;
    FM = FR = FC = 0;
    WIND = 1;
    WINDS = 10;
    START = 21;
    dT = 1.0f / 60;
}

void BM_DynamicsFourAircraft(benchmark::State& state) {
    FourAircraftInFlight();
    int frame = 0;
    for (auto _ : state) {
        Dynamics();
        // What the frame's other steps would change: the player's height and the phases.
        YHT[0] = -YY[0];
        YY[0] = std::min(YY[0], -200.0f);
        Cont6 = static_cast<uint8_t>(frame % 7);
        CntFR = frame % 60;
        ++frame;
        benchmark::DoNotOptimize(XX);
        if ((frame & 0xffff) == 0) FourAircraftInFlight();  // keep the flight in the air
    }
}
BENCHMARK(BM_DynamicsFourAircraft);

}  // namespace
