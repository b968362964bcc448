// Snapshot: flies a mission through the real frame loop on the test clock and writes one
// frame of the game display as a PNG, for looking at what the flight draws.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "flight/frame_loop.h"
#include "game/frame_count.h"
#include "game/settings.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/pixmap.h"

namespace {

// Frames are numbered from 1, as in main's loop.
struct KeyPlan {
    int from, to;  // frames over which the key is held (a press: one frame)
    int key;
};

// Maps a key name to the code that InjectKey receives. A single letter or digit becomes its
// upper-case character code, so "o" and "O" both give 'O'. An unknown name gives -1.
int KeyByName(const std::string& name) {
    static const std::map<std::string, int> named = {
        {"up", KEY_UP},       {"down", KEY_DOWN},     {"left", KEY_LEFT},   {"right", KEY_RIGHT},
        {"pgup", KEY_PAGEUP}, {"pgdn", KEY_PAGEDOWN}, {"space", KEY_SPACE}, {"enter", KEY_ENTER},
        {"esc", KEY_ESCAPE},  {"comma", 188},         {"period", 190},
    };
    if (auto it = named.find(name); it != named.end()) return it->second;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    return -1;
}

// "F:KEY" (pressed on frame F) or "F1-F2:KEY" (held from frame F1 to F2).
bool ParseKey(const char* text, KeyPlan& plan) {
    const char* colon = std::strchr(text, ':');
    if (!colon) return false;
    int from = 0, to = 0;
    // The range form is tried first. On "34:o" it reads 34, stops at ':' and returns 1, so the
    // single-frame form is used and to = from.
    if (std::sscanf(text, "%d-%d:", &from, &to) != 2) {
        if (std::sscanf(text, "%d:", &from) != 1) return false;
        to = from;
    }
    plan = {from, to, KeyByName(colon + 1)};
    // The key is whatever follows the first colon. The plan is rejected on an unknown key, a frame
    // below 1 or a range that runs backwards.
    return plan.key >= 0 && from >= 1 && to >= from;
}

bool WritePng(const Pixmap& frame, const char* path) {
    FILE* out = std::fopen(path, "wb");
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A libpng error long-jumps back into this setjmp, which then yields nonzero, so ok becomes
    // false and control falls through to the cleanup below.
    bool ok = png && info && !setjmp(png_jmpbuf(png));
    if (ok) {
        png_init_io(png, out);
        png_set_IHDR(png, info, frame.width, frame.height, 8, PNG_COLOR_TYPE_RGBA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < frame.height; ++y)
            png_write_row(png, const_cast<png_bytep>(frame.Row(y)));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // The file is closed even when encoding failed, and a failed close also counts as a failed
    // write.
    return std::fclose(out) == 0 && ok;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: snapshot OUT.png [--size WxH] [--mission N] [--zoom 2-9] [--seed S]\n"
                 "                [--frames N] [--frame-ms MS] [--key F:KEY | --key F1-F2:KEY]...\n"
                 "KEY: a letter or digit, up down left right pgup pgdn space enter esc comma "
                 "period.\nThe mission menu opens itself on frame 33; --key 34:o closes it.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const char* outPath = argv[1];
    int width = 1920, height = 1080, mission = 1, zoom = 4, frames = 30, frameMs = 16;
    int seed = 1000;
    std::vector<KeyPlan> keys;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an option given last with no value ends in Usage.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!value) return Usage();
        ++i;
        // A --size whose value does not parse falls through every other test below and ends in
        // Usage.
        if (arg == "--size" && std::sscanf(value, "%dx%d", &width, &height) == 2) continue;
        if (arg == "--mission")
            mission = std::atoi(value);
        else if (arg == "--zoom")
            zoom = std::atoi(value);
        else if (arg == "--seed")
            seed = std::atoi(value);
        else if (arg == "--frames")
            frames = std::atoi(value);
        else if (arg == "--frame-ms")
            frameMs = std::atoi(value);
        else if (arg == "--key") {
            KeyPlan plan{};
            if (!ParseKey(value, plan)) return Usage();
            keys.push_back(plan);
        } else {
            return Usage();
        }
    }
    if (width < 1 || height < 1 || zoom < 2 || zoom > 9 || frames < 1 || frameMs < 1)
        return Usage();

    // The last argument 0 keeps any audio driver already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // silent: nothing is heard from a snapshot
    StartUpForFlight();
    GW = width;
    GH = height;
    // Both values are cast to 8 bits.
    START = static_cast<uint8_t>(mission);
    GGI = static_cast<uint8_t>(zoom);
    Count = 0;
    SetFramePacing(false);
    // The game seeds its generator from the clock when the display opens.
    SetTestClock(seed);
    if (!OpenFlight()) {
        std::fprintf(stderr, "snapshot: the game display did not open\n");
        return 1;
    }
    for (int f = 1; f <= frames; ++f) {
        for (const KeyPlan& k : keys) {
            // A key goes down on its first frame and up on the frame after its last, so "5:x" is
            // held for frame 5 only. A range ending on the last frame is never released.
            if (f == k.from) InjectKey(k.key, true);
            if (f == k.to + 1) InjectKey(k.key, false);
        }
        // The clock moves before each frame: with the defaults, 30 frames of 16 ms reach 480 ms.
        AdvanceTestClock(frameMs);
        if (!FlightFrame()) {
            std::fprintf(stderr, "snapshot: the flight was left on frame %d\n", f);
            return 1;
        }
        if (f == frames) break;
    }
    // The back buffer is read after the last frame and freed by FreePixmap on every exit.
    std::unique_ptr<Pixmap, void (*)(Pixmap*)> shot(ReadBackBuffer(), FreePixmap);
    if (!shot || !WritePng(*shot, outPath)) {
        std::fprintf(stderr, "snapshot: could not write %s\n", outPath);
        return 1;
    }
    return 0;
}
