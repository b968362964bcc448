// Fuzz target: the WAV decoder on any bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/stream.h"
#include "platform/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Stream* stream = OpenMemoryStream(data, static_cast<int>(size));
    if (!stream) return 0;
    WaveData wave;
    const bool ok = DecodeWAV(*stream, wave);
    CloseStream(stream);
    if (!ok) {
        // A refused file leaves the result untouched.
        if (wave.channels != 0 || wave.bits != 0 || wave.rate != 0 || !wave.bytes.empty())
            std::abort();
        return 0;
    }
    // What the decoder promises: PCM of 1 or 2 channels of 8 or 16 bits, the data from the file.
    const bool sane = (wave.channels == 1 || wave.channels == 2) &&
                      (wave.bits == 8 || wave.bits == 16) && wave.rate > 0 &&
                      wave.bytes.size() <= size && wave.Samples() >= 0;
    if (!sane) std::abort();
    return 0;
}
