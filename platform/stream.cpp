// Streams: the read-only memory stream that the embedded-file store hands out.
#include "platform/stream.h"

#include <algorithm>
#include <cstring>

namespace {

// A read-only view of bytes owned by someone else (the program's own data for embedded files).
class MemoryStream final : public Stream {
public:
    // Keeps only the pointer and size, with no copy, and starts reading at position 0.
    MemoryStream(const unsigned char* data, int size) : data_(data), size_(size) {}

    int Read(void* buf, int n) override {
        if (n <= 0 || buf == nullptr) return 0;
        // Reads at most what is left: with size 10, position 8 and n 5, two bytes are copied; at
        // the end, count is 0 and nothing moves.
        const int count = std::min(n, size_ - pos_);
        if (count <= 0) return 0;
        std::memcpy(buf, data_ + pos_, static_cast<size_t>(count));
        pos_ += count;
        return count;
    }
    // Every write is refused and returns 0.
    int Write(const void*, int) override { return 0; }
    int Pos() const override { return pos_; }
    int Size() const override { return size_; }
    int Seek(int pos) override {
        // Out-of-range positions are clamped rather than refused: Seek(-3) gives 0 and Seek(size +
        // 5) gives size.
        pos_ = std::clamp(pos, 0, size_);
        return pos_;
    }

private:
    const unsigned char* data_;
    int size_;
    int pos_ = 0;
};

}  // namespace

Stream* OpenMemoryStream(const void* data, int length) {
    // Null data with length 0 is accepted and gives an empty stream.
    if (length < 0 || (data == nullptr && length > 0)) return nullptr;
    return new MemoryStream(static_cast<const unsigned char*>(data), length);
}

void CloseStream(Stream* stream) {
    delete stream;
}

std::string ReadAllBytes(Stream& stream) {
    std::string bytes;
    // Reserves only what lies between the current position and the end, because reading starts
    // where the stream stands.
    const int left = stream.Size() - stream.Pos();
    if (left > 0) bytes.reserve(static_cast<size_t>(left));
    char buf[65536];
    for (;;) {
        const int got = stream.Read(buf, static_cast<int>(sizeof buf));
        // Stops when Read returns 0, which happens at the end of the stream.
        if (got <= 0) break;
        bytes.append(buf, static_cast<size_t>(got));
    }
    return bytes;
}
