// The WAV decoder: RIFF WAVE with the format chunk first, PCM of 1-2 channels and 8 or 16 bits.
#include "platform/wav.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/stream.h"

namespace {

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

bool ReadExactly(Stream& s, void* buf, int n) {
    return s.Read(buf, n) == n;
}

int64_t BytesLeft(const Stream& s) {
    return int64_t(s.Size()) - s.Pos();
}

// Moves n bytes on without reading them; false (and no move) when the stream holds fewer.
bool Skip(Stream& s, int64_t n) {
    if (n > BytesLeft(s)) return false;
    s.Seek(static_cast<int>(s.Pos() + n));
    return true;
}

}  // namespace

bool DecodeWAV(Stream& stream, WaveData& out) {
    uint8_t head[12];
    if (!ReadExactly(stream, head, 12)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    // head[4..7], the RIFF size, is ignored.

    // The format chunk comes at once.
    uint8_t chunk[8];
    if (!ReadExactly(stream, chunk, 8) || std::memcmp(chunk, "fmt ", 4) != 0) return false;
    const uint32_t fmt_size = Le32(chunk + 4);
    if (fmt_size < 16 || int64_t(fmt_size) > BytesLeft(stream)) return false;
    uint8_t fmt[16];
    if (!ReadExactly(stream, fmt, 16)) return false;
    const int tag = Le16(fmt);
    const int channels = Le16(fmt + 2);
    const uint32_t rate = Le32(fmt + 4);
    const int bits = Le16(fmt + 14);
    if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return false;
    if (rate == 0 || rate > uint32_t(INT32_MAX)) return false;
    // Format bytes beyond the standard 16, then the pad byte of an odd-sized chunk.
    if (!Skip(stream, int64_t(fmt_size) - 16 + (fmt_size & 1))) return false;

    // Other chunks are skipped up to the first data chunk; nothing after it is read.
    for (;;) {
        if (!ReadExactly(stream, chunk, 8)) return false;
        const uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0) {
            if (int64_t(size) > BytesLeft(stream)) return false;  // truncated: nothing read
            std::vector<uint8_t> bytes(size);
            if (size > 0 && !ReadExactly(stream, bytes.data(), static_cast<int>(size))) {
                return false;
            }
            out.channels = channels;
            out.bits = bits;
            out.rate = static_cast<int>(rate);
            out.bytes = std::move(bytes);
            return true;
        }
        if (!Skip(stream, int64_t(size) + (size & 1))) return false;
    }
}
