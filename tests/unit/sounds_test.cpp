// Checks the committed sound files: their format and chunk layout, that the looping sounds join
// their own start without a jump, and that every sound is audible and not clipped flat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/grafix.h"

namespace {

namespace fs = std::filesystem;

struct Chunk {
    std::string id;
    uint32_t size;
    size_t offset;  // of the chunk's payload
};

// A RIFF WAVE file as it lies on disk: every chunk in order, the format fields and the first
// data chunk's samples scaled to -1..1 (interleaved when stereo).
struct Wav {
    size_t file_size = 0;
    uint32_t riff_size = 0;
    bool wave_mark = false;
    bool chunks_fit = true;  // every chunk lies inside the file and the last one ends at its end
    std::vector<Chunk> chunks;
    uint16_t format = 0, channels = 0, block_align = 0, bits = 0;
    uint32_t rate = 0, byte_rate = 0;
    std::vector<uint8_t> bytes;
    std::vector<double> samples;
    std::vector<bool> at_full_scale;  // the sample is the lowest or highest code
};

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n) {
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

Wav Load(const std::string& name) {
    Wav w;
    const std::string bytes = GrafixBytes(name);
    w.bytes.assign(bytes.begin(), bytes.end());
    w.file_size = w.bytes.size();
    if (w.file_size < 12 || std::string(w.bytes.begin(), w.bytes.begin() + 4) != "RIFF") return w;
    w.riff_size = Le(w.bytes, 4, 4);
    w.wave_mark = std::string(w.bytes.begin() + 8, w.bytes.begin() + 12) == "WAVE";
    size_t at = 12;
    while (at < w.file_size) {
        if (at + 8 > w.file_size) {
            w.chunks_fit = false;
            break;
        }
        Chunk c{std::string(w.bytes.begin() + at, w.bytes.begin() + at + 4), Le(w.bytes, at + 4, 4),
                at + 8};
        if (c.offset + c.size > w.file_size) {
            w.chunks_fit = false;
            break;
        }
        w.chunks.push_back(c);
        at = c.offset + c.size + (c.size & 1);
    }
    if (at != w.file_size) w.chunks_fit = false;
    bool have_data = false;
    for (const Chunk& c : w.chunks) {
        if (c.id == "fmt " && c.size >= 16 && w.format == 0) {
            w.format = Le(w.bytes, c.offset, 2);
            w.channels = Le(w.bytes, c.offset + 2, 2);
            w.rate = Le(w.bytes, c.offset + 4, 4);
            w.byte_rate = Le(w.bytes, c.offset + 8, 4);
            w.block_align = Le(w.bytes, c.offset + 12, 2);
            w.bits = Le(w.bytes, c.offset + 14, 2);
        }
        if (c.id == "data" && !have_data && (w.bits == 8 || w.bits == 16)) {
            have_data = true;
            for (size_t i = 0; i + w.bits / 8 <= c.size; i += w.bits / 8) {
                if (w.bits == 8) {
                    const uint8_t v = w.bytes[c.offset + i];
                    w.samples.push_back((v - 128) / 128.0);
                    w.at_full_scale.push_back(v == 0 || v == 255);
                } else {
                    const int16_t v = static_cast<int16_t>(Le(w.bytes, c.offset + i, 2));
                    w.samples.push_back(v / 32768.0);
                    w.at_full_scale.push_back(v == -32768 || v == 32767);
                }
            }
        }
    }
    return w;
}

struct Expected {
    const char* name;
    int channels;
    int rate;
    int bits;
    uint32_t data_bytes;
    bool loops;
    bool info_list;
};

const Expected kSounds[] = {
    {"RadialTwo+.wav", 1, 44100, 16, 176400, true, false},
    {"PlaneCrash.wav", 1, 22050, 16, 88202, false, false},
    {"Explode.wav", 1, 11025, 8, 6334, false, true},
    {"ExploShip.wav", 2, 11025, 16, 176400, false, false},
    {"MachineG.wav", 1, 11025, 16, 3962, false, false},
    {"Gun50cal.wav", 1, 22050, 8, 3272, false, false},
    {"Pop.wav", 1, 11025, 16, 1294, false, false},
    {"MotorG.wav", 1, 7354, 8, 22052, true, false},
    {"MotorF.wav", 1, 11025, 8, 33078, true, false},
    {"Teletype2.wav", 1, 22050, 16, 77174, true, false},
};

double Rms(const std::vector<double>& x, size_t from, size_t to) {
    double s = 0.0;
    for (size_t i = from; i < to; ++i) s += x[i] * x[i];
    return to > from ? std::sqrt(s / static_cast<double>(to - from)) : 0.0;
}

double MaxAbs(const std::vector<double>& x, size_t from, size_t to) {
    double m = 0.0;
    for (size_t i = from; i < to; ++i) m = std::max(m, std::abs(x[i]));
    return m;
}

TEST(SoundFiles, FormatAndChunkLayout) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        const Wav w = Load(e.name);
        ASSERT_GT(w.file_size, 0u) << "not built into the program";
        EXPECT_TRUE(w.wave_mark);
        EXPECT_EQ(w.riff_size + 8u, w.file_size);
        EXPECT_TRUE(w.chunks_fit);
        ASSERT_EQ(w.chunks.size(), e.info_list ? 3u : 2u);

        EXPECT_EQ(w.chunks[0].id, "fmt ");
        EXPECT_EQ(w.chunks[0].size, 16u);
        EXPECT_EQ(w.format, 1);
        EXPECT_EQ(w.channels, e.channels);
        EXPECT_EQ(w.rate, static_cast<uint32_t>(e.rate));
        EXPECT_EQ(w.bits, e.bits);
        EXPECT_EQ(w.block_align, e.channels * e.bits / 8);
        EXPECT_EQ(w.byte_rate, static_cast<uint32_t>(e.rate * e.channels * e.bits / 8));

        EXPECT_EQ(w.chunks[1].id, "data");
        EXPECT_EQ(w.chunks[1].size, e.data_bytes);
        if (e.info_list) {
            const Chunk& list = w.chunks[2];
            EXPECT_EQ(list.id, "LIST");
            ASSERT_GE(list.size, 4u);
            EXPECT_EQ(std::string(w.bytes.begin() + list.offset, w.bytes.begin() + list.offset + 4),
                      "INFO");
        }
    }
}

// A loop repeats its whole data, so the step from its last sample to its first must look like
// any other step of the sound: no bigger than the steps around it, nor than any step inside.
TEST(SoundFiles, LoopsJoinWithoutAJump) {
    for (const Expected& e : kSounds) {
        if (!e.loops) continue;
        SCOPED_TRACE(e.name);
        const Wav w = Load(e.name);
        const std::vector<double>& x = w.samples;
        ASSERT_GT(x.size(), 1000u);
        const size_t n = x.size();

        std::vector<double> steps;
        for (size_t i = 0; i + 1 < n; ++i) steps.push_back(std::abs(x[i + 1] - x[i]));
        const double join = std::abs(x[0] - x[n - 1]);
        double local = 0.0;  // the largest step within 32 samples of the join
        for (size_t i = 0; i < 32; ++i) local = std::max({local, steps[i], steps[n - 2 - i]});
        const double inside = *std::max_element(steps.begin(), steps.end());

        const double lsb = e.bits == 8 ? 1.0 / 128 : 1.0 / 32768;
        EXPECT_LE(join, std::max(1.5 * local, 2 * lsb)) << "steps near the join reach " << local;
        EXPECT_LE(join, inside) << "no step inside the loop exceeds " << inside;
    }
}

// Every sound reaches a good level, is never held at full scale for more than a few samples,
// and a looping sound never drops out for a moment.
TEST(SoundFiles, AudibleAndNotClipped) {
    for (const Expected& e : kSounds) {
        SCOPED_TRACE(e.name);
        const Wav w = Load(e.name);
        const std::vector<double>& x = w.samples;
        ASSERT_FALSE(x.empty());
        EXPECT_GE(MaxAbs(x, 0, x.size()), 0.5);
        EXPECT_GE(Rms(x, 0, x.size()), 0.03);

        size_t run = 0, longest = 0, clipped = 0;
        for (bool full : w.at_full_scale) {
            run = full ? run + 1 : 0;
            longest = std::max(longest, run);
            clipped += full;
        }
        EXPECT_LE(longest, 2u);
        EXPECT_LE(clipped, x.size() / 1000);

        if (e.loops) {
            const double whole = Rms(x, 0, x.size());
            const size_t window = e.rate / 20;
            for (size_t at = 0; at + window <= x.size(); at += window / 2) {
                ASSERT_GE(Rms(x, at, at + window), 0.1 * whole) << "quiet 50 ms at sample " << at;
            }
        }
    }
}

// A one-shot is heard as soon as it is played and dies away by its end, so that neither its
// start nor its cut-off clicks late or loud.
TEST(SoundFiles, OneShotsStartAtOnceAndDieAway) {
    for (const Expected& e : kSounds) {
        if (e.loops) continue;
        SCOPED_TRACE(e.name);
        const Wav w = Load(e.name);
        const std::vector<double>& x = w.samples;
        ASSERT_FALSE(x.empty());
        const size_t ms = static_cast<size_t>(e.rate / 1000) * e.channels;
        const double peak = MaxAbs(x, 0, x.size());
        EXPECT_GE(MaxAbs(x, 0, 30 * ms), 0.5 * peak) << "starts late";
        EXPECT_LE(MaxAbs(x, 0, e.channels), 0.05 * peak) << "starts with a click";
        EXPECT_LE(MaxAbs(x, x.size() - 2 * ms, x.size()), 0.05 * peak) << "ends abruptly";
    }
}

}  // namespace
