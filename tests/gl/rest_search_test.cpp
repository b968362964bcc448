// A search, run by hand, over every start at rest on the ground or a deck: each zoom step,
// wind off, low and high, brake off and on, two frame lengths, with the zoom stepped up and
// down while the plane stands. It prints every flag that rises (scrape, crash, lost parts,
// shot down, the mission menu) and every frame on which the underside line met the ground,
// with the zoom change it came with and the fastest vertical speed on them while the plane
// stood, and fails on every run in which a flag rose while the plane stood. A flag that rises
// once the plane, free to move with the brake off or in a wind, has left its rest (brake off
// on a deck, it runs back over the stern) is listed apart and allowed. Set ZK_REST_SEARCH=1 to
// run it (about ten seconds of flight a run); ZK_REST_MISSIONS, ZK_REST_WINDS,
// ZK_REST_BRAKES, ZK_REST_FRAMES and ZK_REST_ZOOMS (lists such as "1,6", "off,high", "0",
// "33", "2,9") limit the grid, ZK_REST_SCREEN (e.g. "1920x1080") sets the screen and
// ZK_REST_DESIGN the design as body, wing, tail, engine sizes and wings ("65,135,135,135,2").
// One run it once found is flown in every test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "flight/dynamics.h"
#include "flight/missions.h"
#include "flight/state.h"
#include "flight/state_aircraft.h"
#include "flight/view/rest_on_wheels.h"
#include "flight/view/terrain_strip.h"
#include "game/settings.h"
#include "platform/input.h"
#include "tests/support/designs.h"
#include "tests/support/flight_script.h"

namespace {

constexpr int kRestStarts[] = {1, 6, 11, 13, 15, 16, 21, 22, 24, 25, 10};  // 10: the default row

struct WindChoice {
    const char* name;
    uint8_t strength;
    int32_t knots;
};
constexpr WindChoice kWinds[] = {{"off", 1, 0}, {"low", 1, 20}, {"high", 2, 20}};

// A comma-separated list from the environment, or the fallback.
std::vector<std::string> EnvList(const char* name, std::vector<std::string> fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    std::vector<std::string> items;
    std::stringstream list(text);
    for (std::string item; std::getline(list, item, ',');) items.push_back(item);
    return items;
}

std::vector<int> EnvInts(const char* name, std::vector<int> fallback) {
    std::vector<int> values;
    for (const std::string& s : EnvList(name, {})) values.push_back(std::atoi(s.c_str()));
    return values.empty() ? fallback : values;
}

// The flags that must stay down while the plane stands on its wheels, by name.
struct Flag {
    const char* name;
    const uint8_t* value;
};
const Flag kFlags[] = {{"SCRAPE", &SCRAPE}, {"CRASH", &CRASH},   {"NOENGN", &NOENGN},
                       {"NOPROP", &NOPROP}, {"NOGEAR", &NOGEAR}, {"NOFLAP", &NOFLAP},
                       {"NOELEV", &NOELEV}, {"DOWN", &DOWN[0]},  {"MENUS", &MENUS}};

struct RestRun {
    int mission, zoom, frameMs;
    WindChoice wind;
    bool brake;
};

class Watch {
public:
    explicit Watch(const RestRun& run) : run_(run) {}

    // After each frame: the first rise of each flag, and every frame the underside touched.
    void After(FlightScript& fly, int zoomBefore) {
        const double t = fly.Frames() * run_.frameMs / 1000.0;
        rolled_ = rolled_ || Rolled();
        maxSpeed_ = std::max(maxSpeed_, std::fabs(XXd[0]));
        maxContT_ = std::max<int>(maxContT_, ContT);
        if (TouchSkid != 0) {
            char what[64];
            if (GGI != zoomBefore)
                std::snprintf(what, sizeof what, " %.2fs zoom %d->%d", t, zoomBefore, GGI);
            else
                std::snprintf(what, sizeof what, " %.2fs zoom %d", t, GGI);
            if (touches_.size() < 400) touches_ += what;
            ++touchFrames_;
            if (!rolled_) touchSink_ = std::max(touchSink_, std::fabs(YYd[0]));
        }
        for (const Flag& f : kFlags) {
            if (*f.value == 0 || !seen_.insert(f.name).second) continue;
            char what[80];
            std::snprintf(what, sizeof what, " %s@%.2fs(zoom %d, %.0f ft, %.1f ft/s)", f.name, t,
                          GGI, XX[0] - startX_, XXd[0]);
            (rolled_ ? rolledFlags_ : risen_) += what;
        }
        // Braked in calm air, the plane stays at rest on its wheels from its start on.
        if (!RestingOnWheels() && !rolled_ && seen_.insert("REST").second) {
            char what[80];
            std::snprintf(what, sizeof what, " left its rest@%.2fs(zoom %d, %.0f ft, %.1f ft/s)", t,
                          GGI, XX[0] - startX_, XXd[0]);
            risen_ += what;
        }
    }

    // No flag rose while the plane stood where it started.
    bool Clean() const { return risen_.empty(); }

    std::string Line() const {
        char head[160];
        std::snprintf(head, sizeof head,
                      "mission %2d zoom %d wind %-4s brake %d frame %2dms: ", run_.mission,
                      run_.zoom, run_.wind.name, run_.brake ? 1 : 0, run_.frameMs);
        std::string line = head;
        char tail[96];
        std::snprintf(tail, sizeof tail, " | max speed %.2f ft/s, ContT %d", maxSpeed_, maxContT_);
        line += Clean() ? "clean" : "flags:" + risen_;
        if (!rolledFlags_.empty()) line += " | rolling or rolled away:" + rolledFlags_;
        if (touchFrames_ > 0) {
            char sink[64];
            std::snprintf(sink, sizeof sink, " (standing, vertical speed up to %.1f ft/s)",
                          touchSink_);
            line += " | underside met the ground on " + std::to_string(touchFrames_) + " frames" +
                    sink + ":" + touches_;
        }
        return line + tail;
    }

private:
    // True once the plane, free to move with the brake off or in a wind, has left its rest on
    // its wheels: on a deck it runs back to the stern, where its tail meets the edge, on the
    // grass slope it rolls downhill, and a gale rocks and pushes it; a design whose underside
    // line lies on the ground's pixel row as it stands scrapes as it rolls. Braked in calm
    // air it stays at rest, and every flag counts.
    bool Rolled() const {
        const bool free = !run_.brake || run_.wind.knots != 0;
        return free && !RestingOnWheels();
    }

    RestRun run_;
    std::string touches_, risen_, rolledFlags_;
    bool rolled_ = false;  // from the first frame it rolled on
    float startX_ = XX[0];
    std::set<std::string> seen_;
    int touchFrames_ = 0, maxContT_ = 0;
    float maxSpeed_ = 0, touchSink_ = 0;
};

// One frame; the zoom key, when given, pressed so that the frame reads it.
void Step(FlightScript& fly, Watch& watch, int key = 0) {
    if (key != 0) fly.Press(key);
    const int before = GGI;
    fly.Frame();
    watch.After(fly, before);
}

// Frames until the next frame is of the phase.
void ToPhase(FlightScript& fly, Watch& watch, int phase) {
    for (int i = 0; i < 7 && Cont6 != phase; ++i) Step(fly, watch);
}

void Rest(FlightScript& fly, Watch& watch, double seconds, int frameMs) {
    for (int i = 0; i < seconds * 1000 / frameMs; ++i) Step(fly, watch);
}

// The zoom moved to the step a press at a time: rapid (on every frame that reads the keys) or
// spaced (about half a second apart). A crashed plane refuses the keys.
void ZoomTo(FlightScript& fly, Watch& watch, int step, bool rapid, int frameMs) {
    for (int press = 0; press < 7 && GGI != step && CRASH == 0; ++press) {
        ToPhase(fly, watch, 3);
        Step(fly, watch, GGI < step ? KEY_PAGEUP : KEY_PAGEDOWN);
        if (!rapid) Rest(fly, watch, 0.5, frameMs);
    }
}

struct Outcome {
    std::string line;
    bool clean;
};

Outcome FlyRun(const RestRun& run, const char* screen) {
    int w = 1280, h = 720;
    std::sscanf(screen, "%dx%d", &w, &h);
    FlightScript fly;
    WIND = run.wind.strength;
    WINDS = 0;
    XWd = YWd = 0;  // calm, whatever the last run left
    if (!fly.OpenStart(run.mission, run.zoom, run.frameMs, w, h)) {
        fly.Close();
        return {"mission " + std::to_string(run.mission) + ": did not open", false};
    }
    WINDS = run.wind.knots;  // over the wind some mission rows draw
    Watch watch(run);
    // Some starts set the brake, others not: B toggles it to the run's setting.
    if ((BRAKE != 0) != run.brake) {
        ToPhase(fly, watch, 1);
        Step(fly, watch, KEY_B);
    }
    Rest(fly, watch, 4, run.frameMs);  // standing at the start's zoom step
    ZoomTo(fly, watch, 9, false, run.frameMs);
    ZoomTo(fly, watch, 2, true, run.frameMs);
    ZoomTo(fly, watch, run.zoom, false, run.frameMs);
    Rest(fly, watch, 2, run.frameMs);
    fly.Close();
    std::string line = watch.Line();
    if ((BRAKE != 0) != run.brake) line += " (brake changed)";
    return {line, watch.Clean()};
}

}  // namespace

TEST(RestSearch, EveryStartAtRestStaysWhole) {
    const char* enabled = std::getenv("ZK_REST_SEARCH");
    if (!enabled || !*enabled) GTEST_SKIP() << "a search run by hand: set ZK_REST_SEARCH=1";
    const char* screen = std::getenv("ZK_REST_SCREEN");
    if (!screen || !*screen) screen = "1280x720";
    const std::vector<int> design = EnvInts("ZK_REST_DESIGN", {100, 100, 100, 100, 1});
    UseDesign({"searched", static_cast<uint8_t>(design.at(0)), static_cast<uint8_t>(design.at(1)),
               static_cast<uint8_t>(design.at(2)), static_cast<uint8_t>(design.at(3)),
               static_cast<uint8_t>(design.at(4))});
    int runs = 0, dirty = 0;
    const std::vector<std::string> winds = EnvList("ZK_REST_WINDS", {"off", "low", "high"});
    for (int mission :
         EnvInts("ZK_REST_MISSIONS", {std::begin(kRestStarts), std::end(kRestStarts)}))
        for (const WindChoice& wind : kWinds)
            for (int brake : EnvInts("ZK_REST_BRAKES", {0, 1}))
                for (int frameMs : EnvInts("ZK_REST_FRAMES", {16, 33}))
                    for (int zoom : EnvInts("ZK_REST_ZOOMS", {2, 3, 4, 5, 6, 7, 8, 9})) {
                        if (std::find(winds.begin(), winds.end(), wind.name) == winds.end())
                            continue;
                        const RestRun run{mission, zoom, frameMs, wind, brake != 0};
                        const Outcome out = FlyRun(run, screen);
                        ++runs;
                        if (!out.clean) ++dirty;
                        EXPECT_TRUE(out.clean) << out.line;  // a dirty run's line, once
                        if (out.clean) std::printf("%s\n", out.line.c_str());
                        std::fflush(stdout);
                    }
    std::printf("%d runs, %d with a flag\n", runs, dirty);
}

// One run of the search in every test run: a short body with large parts, braked on the
// atoll in calm air with 50 ms frames, its zoom stepped 9 -> 2 -> 9. Where a zoom key puts its
// underside line a pixel into the sand, the underside's lift hops it some 2 ft; it lands on
// its wheels again and stays at rest.
TEST(RestSearch, AZoomKeysHopLeavesAShortBodyAtRest) {
    UseDesign({"short body, large parts", 65, 140, 140, 140, 1});
    const Outcome out = FlyRun({6, 9, 50, kWinds[0], true}, "1280x720");
    EXPECT_TRUE(out.clean) << out.line;
    UseDesign(kDefaultDesign);
}
