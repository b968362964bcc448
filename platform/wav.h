// The WAV decoder: RIFF WAVE, PCM (format tag 1), 1 or 2 channels of 8 or 16 bits.
#pragma once

#include <cstdint>
#include <vector>

class Stream;

struct WaveData {
    int channels = 0;            // 1 or 2
    int bits = 0;                // 8 (unsigned) or 16 (signed little-endian)
    int rate = 0;                // samples per second
    std::vector<uint8_t> bytes;  // the data chunk as stored

    // Sample frames (one sample per channel each).
    int Samples() const { return channels && bits ? int(bytes.size()) / (channels * bits / 8) : 0; }
};

// Reads the RIFF mark, the RIFF size (ignored), the WAVE mark, then the format chunk at once
// (tag 1; 1 or 2 channels; 8 or 16 bits; bytes beyond the standard 16 skipped), then skips
// chunks up to the first data chunk, whose bytes become the sound; nothing after it is read.
// Returns false (and leaves out untouched) on anything else, a truncated chunk included.
bool DecodeWAV(Stream& stream, WaveData& out);
