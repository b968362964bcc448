// Streams: read-only streams over bytes in memory, such as the embedded files.
// A stream is a platform object; the game holds it through a plain pointer.
#pragma once

#include <cstdint>
#include <string>

class Stream {
public:
    virtual ~Stream() = default;
    // Reads up to n bytes; returns how many were read (the smaller of n and the bytes left).
    virtual int Read(void* buf, int n) = 0;
    // Writes n bytes; returns how many were written (0 when the stream cannot be written).
    virtual int Write(const void* buf, int n) = 0;
    virtual int Pos() const = 0;
    virtual int Size() const = 0;
    // Moves to pos, clamped to 0..Size(); returns the new position.
    virtual int Seek(int pos) = 0;
    bool Eof() const { return Pos() >= Size(); }
};

// The address form of embedded files: "embedded::Grafix/WING.png".
inline constexpr const char* kEmbeddedPrefix = "embedded::";
inline std::string EmbeddedUrl(const std::string& name) {
    return kEmbeddedPrefix + name;
}

void CloseStream(Stream* stream);

// Reads the whole rest of a stream into a string of bytes.
std::string ReadAllBytes(Stream& stream);

// A read-only stream over length bytes at data, which are not copied and must outlive the
// stream; nullptr for a negative length or null data with a positive length. Close it with
// CloseStream. Used by the embedded-file store and by tests.
Stream* OpenMemoryStream(const void* data, int length);
