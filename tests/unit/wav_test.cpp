// The WAV decoder, over byte arrays made by hand.
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

namespace {

// Two bytes of v, low byte first, as WAV stores integers, so 0x1234 gives 0x34 then 0x12.
std::string Le16(int v) {
    return {char(v & 255), char((v >> 8) & 255)};
}
// Four bytes, low byte first, for sizes and rates.
std::string Le32(uint32_t v) {
    return {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
}

// A chunk with its pad byte when the body's size is odd.
std::string Chunk(const std::string& id, const std::string& body, bool pad = true) {
    // The size field counts the body only, and the pad byte lies outside it, so a 3-byte body
    // gives 4 + 4 + 3 + 1 = 12 bytes.
    std::string c = id + Le32(static_cast<uint32_t>(body.size())) + body;
    if (pad && body.size() % 2) c += '\0';
    return c;
}

std::string FmtBody(int tag, int channels, int rate, int bits, const std::string& extra = "") {
    // Align is bytes per frame, so 2 channels of 16 bits give 4, and a 44,100 Hz rate then claims
    // 176,400 bytes per second.
    const int align = channels * bits / 8;
    return Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits) +
           extra;
}

std::string Fmt(int tag, int channels, int rate, int bits, const std::string& extra = "") {
    return Chunk("fmt ", FmtBody(tag, channels, rate, bits, extra));
}

std::string Riff(const std::string& chunks) {
    // The RIFF size counts the WAVE mark plus the chunks, but not its own 8 header bytes.
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string Ramp(int n) {
    std::string s;
    // Bytes (i * 13 + 7) mod 256, so a misplaced offset changes the data that is compared.
    for (int i = 0; i < n; ++i) s += char((i * 13 + 7) & 255);
    return s;
}

struct StreamCloser {
    void operator()(Stream* s) const { CloseStream(s); }
};

// What one decode left behind.
struct Result {
    bool ok = false;
    WaveData wave;
    int pos = 0;  // the stream's position afterwards
};

// Wraps the bytes in a memory stream, pre-fills the output with sentinel values and records where
// the stream stood after decoding. Tests can then tell a refused file from a partial write and see
// how far the decoder read.
Result Decode(const std::string& bytes) {
    std::unique_ptr<Stream, StreamCloser> s(
        OpenMemoryStream(bytes.data(), static_cast<int>(bytes.size())));
    Result r;
    r.wave.channels = 77;  // sentinel: a failed decode leaves out untouched
    r.wave.bytes = {1, 2, 3};
    r.ok = DecodeWAV(*s, r.wave);
    r.pos = s->Pos();
    return r;
}

// A refused file must return false and leave the sentinel channel count and bytes as they were.
void ExpectUntouched(const Result& r) {
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.wave.channels, 77);
    EXPECT_EQ(r.wave.bytes, (std::vector<uint8_t>{1, 2, 3}));
}

std::vector<uint8_t> Vec(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Files that decode: the format, the samples and their count.
TEST(DecodeWav, GoodFiles) {
    // Samples() is the data bytes divided by channels times bytes per sample: 1,294 mono 8-bit
    // bytes give 1,294, 16 stereo 16-bit bytes give 4, and 20 give 5.
    struct Row {
        const char* name;
        std::string file, data;
        int channels, bits, rate, samples;
    };
    const std::string ramp = Ramp(1294);
    // Masking with 0xFFFF gives two's-complement bytes for negatives, and 0x8000 is the lowest
    // 16-bit sample.
    const std::string stereo = Le16(1000) + Le16(-1000 & 0xFFFF) + Le16(32767) + Le16(0x8000) +
                               Le16(0) + Le16(5) + Le16(-5 & 0xFFFF) + Le16(7);
    const std::string odd = Chunk("odd ", "abc");  // 3 bytes and a pad byte
    // Guards the helper: 4 bytes of id, 4 of size, 3 of body and 1 of pad.
    ASSERT_EQ(odd.size(), 12u);
    const std::vector<Row> rows = {
        {"8-bit mono", Riff(Fmt(1, 1, 11025, 8) + Chunk("data", ramp)), ramp, 1, 8, 11025, 1294},
        {"16-bit stereo", Riff(Fmt(1, 2, 44100, 16) + Chunk("data", stereo)), stereo, 2, 16, 44100,
         4},
        // Extended format chunks: an empty extension, a two-byte one, and a stray odd byte.
        {"extension of 0 bytes", Riff(Fmt(1, 2, 22050, 16, Le16(0)) + Chunk("data", Ramp(20))),
         Ramp(20), 2, 16, 22050, 5},
        {"extension of 2 bytes",
         Riff(Fmt(1, 2, 22050, 16, Le16(2) + "zz") + Chunk("data", Ramp(20))), Ramp(20), 2, 16,
         22050, 5},
        {"format chunk of 17 bytes",
         Riff(Fmt(1, 2, 22050, 16, std::string("\x01", 1)) + Chunk("data", Ramp(20))), Ramp(20), 2,
         16, 22050, 5},
        // An odd-sized chunk carries a pad byte; an odd-sized data chunk at the end needs none,
        // since nothing after it is read.
        {"odd-sized chunk before the data",
         Riff(Fmt(1, 1, 8000, 8) + odd + Chunk("data", Ramp(10))), Ramp(10), 1, 8, 8000, 10},
        {"odd-sized data chunk at the end without its pad byte",
         Riff(Fmt(1, 1, 8000, 8) + Chunk("data", Ramp(7), false)), Ramp(7), 1, 8, 8000, 7},
        {"empty data chunk", Riff(Fmt(1, 2, 11025, 16) + Chunk("data", "")), "", 2, 16, 11025, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Result r = Decode(row.file);
        EXPECT_TRUE(r.ok);
        // A failed decode has no format worth comparing, so the row stops after its one failure.
        if (!r.ok) continue;
        EXPECT_EQ(r.wave.channels, row.channels);
        EXPECT_EQ(r.wave.bits, row.bits);
        EXPECT_EQ(r.wave.rate, row.rate);
        EXPECT_EQ(r.wave.bytes, Vec(row.data));
        EXPECT_EQ(r.wave.Samples(), row.samples);
    }
}

// The fact and junk chunks before the data are skipped by their sizes. The position after decoding
// equals the length up to the end of the data, so the trailing chunk is never read.
TEST(DecodeWav, SkipsChunksBeforeDataAndReadsNothingAfter) {
    const std::string data = Ramp(6334);
    const std::string before = Riff(Fmt(1, 1, 11025, 8) + Chunk("fact", Le32(6334)) +
                                    Chunk("junk", std::string(40, 'j')) + Chunk("data", data));
    const std::string list = Chunk("LIST", "INFOISFT" + Le32(13) + "Lavf58.76.100");
    const std::string bytes = before + list;
    const Result r = Decode(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.wave.Samples(), 6334);
    EXPECT_EQ(r.wave.bytes, Vec(data));
    EXPECT_EQ(r.pos, static_cast<int>(before.size()));  // the LIST chunk was never read

    // A broken chunk after the data changes nothing either.
    const Result r2 = Decode(before + "LIST" + Le32(100000) + "xx");
    ASSERT_TRUE(r2.ok);
    EXPECT_EQ(r2.wave.Samples(), 6334);
}

// Sizes of 0, 3 and the 32-bit maximum all decode, so the RIFF size field is not checked against
// the bytes.
TEST(DecodeWav, RiffSizeIsIgnored) {
    std::string bytes = Riff(Fmt(1, 1, 11025, 8) + Chunk("data", Ramp(4)));
    for (uint32_t size : {0u, 3u, 0xFFFFFFFFu}) {
        // Bytes 4 to 7 hold the RIFF size.
        bytes.replace(4, 4, Le32(size));
        EXPECT_TRUE(Decode(bytes).ok) << size;
    }
}

// Every cut or oversized chunk gives false with the output untouched, and the stream never reports
// a position past the bytes given.
TEST(DecodeWav, TruncatedChunksGiveFalse) {
    const std::string fmt = Fmt(1, 1, 11025, 8);
    const std::string whole = Riff(fmt + Chunk("data", Ramp(1000)));
    const std::pair<const char*, std::string> broken[] = {
        {"data claims more than is left", whole.substr(0, whole.size() - 500)},
        {"data one byte short", whole.substr(0, whole.size() - 1)},
        {"data of 2^31 - 1 bytes", Riff(fmt + "data" + Le32(0x7FFFFFFF) + Ramp(10))},
        {"data of 2^32 - 1 bytes", Riff(fmt + "data" + Le32(0xFFFFFFFF) + Ramp(10))},
        {"no data chunk", Riff(fmt)},
        {"torn chunk header", Riff(fmt + "da")},
        {"skipped chunk cut short", Riff(fmt + Chunk("junk", Ramp(30)).substr(0, 20))},
        {"skipped chunk past the end",
         Riff(fmt + "junk" + Le32(0xFFFFFFF0) + Chunk("data", Ramp(4)))},
        {"torn format chunk", Riff("fmt " + Le32(16) + FmtBody(1, 1, 11025, 8).substr(0, 10))},
        {"format chunk longer than the file",
         Riff("fmt " + Le32(40) + FmtBody(1, 1, 11025, 8) + Chunk("data", Ramp(2)))},
        {"torn RIFF header", whole.substr(0, 11)},
        {"empty file", ""},
    };
    for (const auto& [name, bytes] : broken) {
        SCOPED_TRACE(name);
        const Result r = Decode(bytes);
        ExpectUntouched(r);
        EXPECT_LE(r.pos, static_cast<int>(bytes.size()));
    }
}

// These tags, bit depths of 24, 32, 12, 0 and 4, channel counts of 0, 3 and 6, and a zero rate are
// each refused, while the good files use tag 1, one or two channels and 8 or 16 bits.
TEST(DecodeWav, UnsupportedFormatsGiveFalse) {
    struct Case {
        int tag, channels, rate, bits;
    };
    for (const Case c :
         {Case{3, 1, 11025, 32}, Case{0xFFFE, 1, 11025, 16}, Case{2, 1, 11025, 4},
          Case{1, 1, 11025, 24}, Case{1, 1, 11025, 32}, Case{1, 1, 11025, 12}, Case{1, 1, 11025, 0},
          Case{1, 3, 11025, 16}, Case{1, 0, 11025, 8}, Case{1, 6, 11025, 16}, Case{1, 1, 0, 8}}) {
        SCOPED_TRACE(testing::Message()
                     << c.tag << " " << c.channels << " " << c.rate << " " << c.bits);
        // Written out by hand with a fixed align of 2 and a byte rate of rate * 2, so only the
        // four fields under test change between cases.
        std::string fmt = "fmt " + Le32(16) + Le16(c.tag) + Le16(c.channels) + Le32(c.rate) +
                          Le32(c.rate * 2) + Le16(2) + Le16(c.bits);
        ExpectUntouched(Decode(Riff(fmt + Chunk("data", Ramp(8)))));
    }
    // A format chunk shorter than the standard 16 bytes.
    ExpectUntouched(Decode(
        Riff(Chunk("fmt ", FmtBody(1, 1, 11025, 8).substr(0, 14)) + Chunk("data", Ramp(8)))));
}

// The first chunk after WAVE must be the format chunk, and the RIFF, WAVE and fmt marks must match
// byte for byte, case included.
TEST(DecodeWav, FormatChunkMustComeFirstAndMarksMustMatch) {
    const std::string fmt = Fmt(1, 1, 11025, 8);
    const std::string data = Chunk("data", Ramp(8));
    ASSERT_TRUE(Decode(Riff(fmt + data)).ok);
    std::string rifx = Riff(fmt + data);
    // Byte 3 turns RIFF into RIFX, and byte 8 is the W of WAVE.
    rifx[3] = 'X';
    std::string wave = Riff(fmt + data);
    wave[8] = 'w';
    const std::pair<const char*, std::string> refused[] = {
        {"a LIST chunk first", Riff(Chunk("LIST", "INFO") + fmt + data)},
        {"data before the format", Riff(data + fmt)},
        {"an upper-case FMT mark", Riff(Chunk("FMT ", FmtBody(1, 1, 11025, 8)) + data)},
        {"RIFX", rifx},
        {"wAVE", wave},
    };
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        ExpectUntouched(Decode(bytes));
    }
}

}  // namespace
