// A soak: seeded random but plausible play through the title screen and the real frame loop,
// across every mission and zoom step, checking after every frame that the flight's values are
// finite and its indexes in range, and, in a long run, that the heap at the title screen does
// not grow within its levels once the caches have filled. ZK_SOAK_FRAMES sets its length (the
// default is the short run CI makes), ZK_SOAK_SEED its seed; ZK_SOAK_HEAP_LOG names a file that
// takes each heap sample as it is taken (visit, flight ms, bytes, last flight's screen size, one a
// line); ZK_SOAK_PLANT_LEAK_KB keeps that many KB more on the heap per visit to the title screen,
// to show the heap check failing; ZK_SOAK_HEAP_REPLAY names such a log to judge in place of a run.
// The short run judges the frames only. A longer run, a planted leak or a replay asks for the heap
// too: with too few title screens to judge it, the test ends skipped, with the reason, once the
// frames are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/screens.h"
#include "app/startup.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/graphics.h"
#include "platform/gui_test_driver.h"
#include "platform/input.h"
#include "platform/random.h"
#include "tests/support/flight_script.h"
#include "tests/support/flight_values.h"
#include "tests/support/heap_bytes.h"
#include "tests/support/heap_trend.h"

namespace {

constexpr int kMissions[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13,
                             14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26};
constexpr int kMissionCount = 24;
constexpr int kZoomSteps = 8;  // 2-9

struct ScreenSize {
    int w, h;
};
constexpr ScreenSize kSizes[] = {{800, 450}, {1024, 768}};

// Frame lengths a player's machine gives, ms; the frame clock holds dT within 2-50 ms.
constexpr int kFrameMs[] = {16, 17, 20, 33, 33, 50, 70};

constexpr int kShortSoakFrames = 3000;
constexpr int kSegmentFrames = 60;  // a mission's turn, on average
constexpr int kTitleEvery = 6;      // every sixth mission is entered from the title screen

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

bool IsMission(int start) {
    return std::find(std::begin(kMissions), std::end(kMissions), start) != std::end(kMissions);
}

// The heap at the title screens after the warm-up must not grow within its levels, steadily or
// in lumps, by more than the bound per visit (tests/support/heap_trend.h). Returns why it was not
// judged, empty once it was; the test's "heap" property says the same.
std::string CheckHeap(const std::vector<HeapSample>& heap, const std::string& rerun) {
    const std::vector<HeapSample> later = AfterWarmUp(heap);
    if (later.size() < kHeapTrendSamples) {
        const std::string why = std::to_string(later.size()) +
                                " title screens after the warm-up, fewer than " +
                                std::to_string(kHeapTrendSamples) + ": too short to judge";
        std::printf("soak heap: %s\n", why.c_str());
        testing::Test::RecordProperty("heap", "not judged: " + why);
        return why;
    }
    const HeapTrend t = MeasureHeapTrend(later);
    std::string levels;
    for (size_t i = 0; i < t.levels.size(); ++i) {
        const HeapLevel& l = t.levels[i];
        char text[80];
        if (i == 0 || l.w != t.levels[i - 1].w || l.h != t.levels[i - 1].h) {
            std::snprintf(text, sizeof text, "%s after %dx%d:", i ? ";" : "", l.w, l.h);
            levels += text;
        }
        std::snprintf(text, sizeof text, " %.0f-%.0f (%zu)", l.low / 1024, l.high / 1024,
                      l.samples);
        levels += text;
    }
    char trend[160];
    int used = std::snprintf(trend, sizeof trend, "trend %+.2f KB per visit; ", t.slope / 1024);
    if (t.lump > 0)
        std::snprintf(trend + used, sizeof trend - used,
                      "in lumps of %.0f KB, %+.2f KB per visit (%zu near pairs at one level)",
                      t.lump / 1024, t.lumpSlope / 1024, t.lumpPairs);
    else
        std::snprintf(trend + used, sizeof trend - used, "no lumps rising");
    std::printf(
        "soak heap at %zu title screens after the warm-up: %zu levels, KB (samples)%s; "
        "%zu of %zu pairs at one level; %s\n",
        later.size(), t.levels.size(), levels.c_str(), t.pairs, t.compared, trend);
    testing::Test::RecordProperty("heap", trend);
    std::string all;
    for (const HeapSample& h : heap) {
        all += ' ';
        all += std::to_string(std::lround(h.bytes / 1024));
    }
    EXPECT_FALSE(HeapGrows(t)) << "the heap at the title screen grows by more than "
                               << std::lround(kHeapLeakBound / 1024)
                               << " KB per visit to a flight: " << trend
                               << "; KB at the title screens:" << all << rerun;
    return {};
}

// The samples of a heap log as the soak writes it.
std::vector<HeapSample> ReadHeapLog(const char* path) {
    std::vector<HeapSample> heap;
    FILE* f = std::fopen(path, "r");
    if (!f) {
        ADD_FAILURE() << "cannot read the heap log " << path;
        return heap;
    }
    size_t visit;
    HeapSample h;
    while (std::fscanf(f, "%zu %lf %lf %dx%d", &visit, &h.flightMs, &h.bytes, &h.w, &h.h) == 5)
        heap.push_back(h);
    std::fclose(f);
    return heap;
}

class Soak {
public:
    Soak(int frames, uint32_t seed) : total_(frames), seed_(seed), rng_(seed) {
        PlanSegment();
        const char* path = std::getenv("ZK_SOAK_HEAP_LOG");
        if (path && *path) {
            heapLog_ = std::fopen(path, "w");
            if (!heapLog_) ADD_FAILURE() << "cannot write the heap log " << path;
        }
    }
    ~Soak() {
        if (heapLog_) std::fclose(heapLog_);
    }
    Soak(const Soak&) = delete;
    Soak& operator=(const Soak&) = delete;

    // The title screen is up: the next flight's screen size, mission and zoom, as the dialogs
    // set them, then PLAY; or, when the soak is over, a quit request.
    void OnWindow(Gadget* window) {
        Gadget* play = guitest::Find(window, "PLAY");
        const Uint32 id = SDL_GetWindowID(guitest::SdlWindow(window));
        if (!play || id == title_) return;
        title_ = id;
        // The heap on the title screen, with no game display and its textures, once a flight
        // has run.
        if (entries_ > 0) TakeHeapSample();
        if (over_) {
            PostEvent(AppTerminate);
            return;
        }
        size_ = kSizes[entries_++ % std::size(kSizes)];
        GW = size_.w;
        GH = size_.h;
        START = static_cast<uint8_t>(mission_);
        GGI = static_cast<uint8_t>(zoom_);
        phase_ = Phase::Flying;
        guitest::Click(play);
    }

    // After each frame of the flight: the checks, then the input of the next frame.
    void OnFlightFrame() {
        ++frames_;
        ++segmentFrames_;
        Check();
        if (IsMission(START)) missions_.insert(START);
        zooms_.insert(GGI);
        if (!over_ && (frames_ >= total_ || failed_)) {
            over_ = true;
            phase_ = Phase::Leaving;
        }
        if (phase_ == Phase::Flying && segmentFrames_ >= segmentLength_) {
            ++segment_;
            PlanSegment();
            phase_ = segment_ % kTitleEvery == 0 ? Phase::Leaving : Phase::Choosing;
        }
        ReleaseHeldKeys();
        switch (phase_) {
            case Phase::Flying:
                Fly();
                break;
            case Phase::Choosing:
                Choose();
                break;
            case Phase::Leaving:
                Press(Pick(0.5) ? KEY_ESCAPE : KEY_Q);
                break;
        }
        const int ms = kFrameMs[Uniform(0, static_cast<int>(std::size(kFrameMs)) - 1)];
        AdvanceTestClock(ms);
        flightMs_ += ms;
    }

    // The frames' checks, then the heap's; returns why the heap was not judged, empty when it was
    // or when the frames failed.
    std::string Report() const {
        if (failed_) return {};
        EXPECT_GE(frames_, total_) << "the soak stopped early";
        if (total_ >= kShortSoakFrames) {
            EXPECT_EQ(missions_.size(), static_cast<size_t>(kMissionCount));
            EXPECT_EQ(zooms_.size(), static_cast<size_t>(kZoomSteps));
        }
        const std::string notJudged = CheckHeap(heap_, Rerun());
        std::printf("soak: %d frames, %.0f s of flight, %d flights entered from the title\n",
                    frames_, flightMs_ / 1000.0, entries_);
        return notJudged;
    }

private:
    enum class Phase { Flying, Choosing, Leaving };

    void TakeHeapSample() {
        if (plantedKB_ > 0) planted_.emplace_back(static_cast<size_t>(plantedKB_) << 10, '\1');
        heap_.push_back({flightMs_, static_cast<double>(HeapBytesInUse()), size_.w, size_.h});
        if (!heapLog_) return;
        std::fprintf(heapLog_, "%zu %.0f %.0f %dx%d\n", heap_.size(), flightMs_, heap_.back().bytes,
                     size_.w, size_.h);
        std::fflush(heapLog_);
    }

    std::string Rerun() const {
        return "\n(rerun with ZK_SOAK_SEED=" + std::to_string(seed_) +
               " ZK_SOAK_FRAMES=" + std::to_string(total_) + ")";
    }

    void Check() {
        const std::string faults = FlightValueFaults();
        if (!faults.empty() && !failed_) {
            failed_ = true;
            ADD_FAILURE() << "after frame " << frames_ << " (mission " << int(START) << ", zoom "
                          << int(GGI) << ", " << GW << "x" << GH << ", flight time "
                          << flightMs_ / 1000.0 << " s):\n"
                          << faults << Rerun();
        }
    }

    // The next mission and zoom step: every mission in turn, the zoom steps shifted on each
    // round of missions so that long soaks meet every pair.
    void PlanSegment() {
        mission_ = kMissions[segment_ % kMissionCount];
        zoom_ = 2 + (3 * segment_ + segment_ / kMissionCount) % kZoomSteps;
        segmentFrames_ = 0;
        segmentLength_ = Uniform(kSegmentFrames / 2, kSegmentFrames * 3 / 2);
        autopilot_ = Pick(0.5);
        pilot_.Throttle(static_cast<float>(Uniform(60, 100)));
        pilot_.HoldClimb(static_cast<float>(Uniform(-5, 15)));
        stuck_ = 0;
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Pick(double p) { return std::bernoulli_distribution(p)(rng_); }

    static void Press(int key) {
        InjectKey(key, true);
        InjectKey(key, false);
    }
    void Hold(int key, int frames) {
        InjectKey(key, true);
        held_.push_back({key, frames_ + frames});
    }
    void ReleaseHeldKeys() {
        for (auto it = held_.begin(); it != held_.end();) {
            if (it->until > frames_) {
                ++it;
                continue;
            }
            InjectKey(it->key, false);
            it = held_.erase(it);
        }
    }

    // The mission menu: opened with O, the group and the mission picked with the arrows, Enter;
    // then the zoom keys to the planned step.
    void Choose() {
        if (++stuck_ > 300) {  // a flight that will not take the menu goes on as it is
            phase_ = Phase::Flying;
            return;
        }
        const int group = mission_ < 10 ? 1 : mission_ < 20 ? 2 : 3;
        if (MENUS != 0) {
            if (OPkey != group)
                Press(OPkey < group ? KEY_RIGHT : KEY_LEFT);
            else if (STkey != mission_)
                Press(STkey < mission_ ? KEY_DOWN : KEY_UP);
            else
                Press(KEY_ENTER);
            return;
        }
        if (START != mission_) {
            if (Cont6 == 3) Press(KEY_O);  // read on the next frame, the overlay keys' phase
            return;
        }
        if (GGI != zoom_ && CRASH == 0) {
            if (Cont6 == 3) Press(GGI < zoom_ ? KEY_PAGEUP : KEY_PAGEDOWN);
            return;
        }
        phase_ = Phase::Flying;
        segmentFrames_ = 0;
    }

    // Play: the autopilot's keys or hands on the keys, the mouse and the wheel, with the
    // switches, the weapons, the view keys, pause, help and the menu now and then.
    void Fly() {
        const double rate = autopilot_ ? 0.3 : 1.0;
        if (autopilot_) {
            pilot_.PressSteeringKeys(16);
        } else {
            if (Pick(0.03)) Hold(Pick(0.5) ? KEY_UP : KEY_DOWN, Uniform(1, 40));
            if (Pick(0.02)) Press(Pick(0.5) ? KEY_UP : KEY_DOWN);
            if (Pick(0.05)) {
                mouseY_ = std::clamp(mouseY_ + Uniform(-40, 40), 0, GH - 1);
                InjectMouseMove(GW / 2, mouseY_);
            }
        }
        if (Pick(0.02 * rate)) Press(Pick(0.6) ? KEY_RIGHT : KEY_LEFT);
        if (Pick(0.005 * rate)) Hold(Pick(0.6) ? KEY_RIGHT : KEY_LEFT, Uniform(1, 60));
        if (Pick(0.01 * rate)) InjectWheel(Pick(0.6) ? 1 : -1);
        if (Pick(0.01 * rate)) Hold(KEY_SPACE, Uniform(5, 60));
        if (Pick(0.005 * rate)) {
            InjectMouseButton(1, true);
            InjectMouseButton(1, false);
        }
        if (Pick(0.005 * rate)) Hold(Pick(0.5) ? KEY_PERIOD : KEY_COMMA, Uniform(5, 90));
        if (Pick(0.003 * rate)) Hold(Pick(0.5) ? KEY_N : KEY_M, Uniform(5, 30));
        static constexpr int kSwitches[] = {KEY_F, KEY_R,    KEY_G,      KEY_H,        KEY_B,
                                            KEY_W, KEY_V,    KEY_T,      KEY_U,        KEY_D,
                                            KEY_Z, KEY_NUM0, KEY_PAGEUP, KEY_PAGEDOWN, KEY_P};
        if (Pick(0.04 * rate))
            Press(kSwitches[Uniform(0, static_cast<int>(std::size(kSwitches)) - 1)]);
        if (Pick(0.001)) Press(KEY_C);
        if (Pick(0.001)) Press(KEY_O);
        Unstick();
    }

    // A player does not sit for long in the menu, the help or a pause, nor after a crash.
    void Unstick() {
        const bool waiting = MENUS != 0 || CNTRL != 0 || PAUSE != 0 || CRASH != 0;
        stuck_ = waiting ? stuck_ + 1 : 0;
        if (stuck_ < 60 || stuck_ % 20 != 0) return;
        if (MENUS != 0)
            Press(Pick(0.5) ? KEY_ENTER : KEY_O);
        else if (CNTRL != 0)
            Press(KEY_C);
        else if (CRASH != 0 && stuck_ > 150)
            segmentFrames_ = segmentLength_;  // on to the next mission
        else if (PAUSE != 0)
            Press(KEY_P);
    }

    struct HeldKey {
        int key, until;
    };

    const int total_;
    const uint32_t seed_;
    std::mt19937 rng_;
    FlightScript pilot_;
    Phase phase_ = Phase::Flying;
    bool over_ = false, failed_ = false, autopilot_ = false;
    int frames_ = 0, segment_ = 0, segmentFrames_ = 0, segmentLength_ = 0, entries_ = 0;
    int mission_ = 1, zoom_ = 4, stuck_ = 0, mouseY_ = 200;
    double flightMs_ = 0;
    ScreenSize size_{};  // of the flight entered last
    std::vector<HeapSample> heap_;
    std::vector<HeldKey> held_;
    std::set<int> missions_, zooms_;
    // The title window seen last, by its SDL id: a new one may be made where a freed one was.
    Uint32 title_ = 0;
    FILE* heapLog_ = nullptr;
    const int plantedKB_ = EnvInt("ZK_SOAK_PLANT_LEAK_KB", 0);
    std::vector<std::string> planted_;
};

Soak* g_soak = nullptr;

void OnWindow(Gadget* window) {
    g_soak->OnWindow(window);
}

void OnFlip() {
    if (GameDisplay() && CurrentGraphics() == GameDisplay()) g_soak->OnFlightFrame();
}

}  // namespace

TEST(Soak, RandomPlayAcrossEveryMissionAndZoomStep) {
    if (const char* log = std::getenv("ZK_SOAK_HEAP_REPLAY"); log && *log) {
        const std::string notJudged =
            CheckHeap(ReadHeapLog(log), std::string("\n(the heap log ") + log + ")");
        if (!notJudged.empty()) GTEST_SKIP() << "the heap log " << log << ": " << notJudged;
        return;
    }
    const int frames = EnvInt("ZK_SOAK_FRAMES", kShortSoakFrames);
    const auto seed = static_cast<uint32_t>(EnvInt("ZK_SOAK_SEED", 1));
    StartUpPreamble();
    CompleteStartUp();
    SettingsDefaults();
    SCRON = 1;
    SeedRnd(static_cast<int>(seed));
    SetFramePacing(false);
    SetTestClock(static_cast<int32_t>(seed));
    FlushKeys();

    Soak soak(frames, seed);
    g_soak = &soak;
    guitest::OnWindowComposed(&OnWindow);
    SetTestFlipHook(&OnFlip);
    // The screens as the dispatcher runs them, short of the program's end.
    Screen screen = Screen::Title;
    while (screen != Screen::Finish) screen = RunScreen(screen);
    SetTestFlipHook(nullptr);
    guitest::OnWindowComposed(nullptr);
    guitest::Pump();
    FlushEvents();
    ReleaseTestClock();
    FlushKeys();
    g_soak = nullptr;
    const std::string notJudged = soak.Report();
    if (!notJudged.empty() && (frames > kShortSoakFrames || EnvInt("ZK_SOAK_PLANT_LEAK_KB", 0) > 0))
        GTEST_SKIP() << "the frames are checked; the heap is not judged: " << notJudged;
}
