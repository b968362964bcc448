// The game's embedded pictures and sounds, as a byte table made at build time from
// Grafix/manifest.txt, in registration order.
#pragma once

struct EmbeddedFileEntry {
    const char* name;
    const unsigned char* data;
    int length;
};

extern const EmbeddedFileEntry kEmbeddedFiles[];  // ends with a null entry
extern const int kEmbeddedFileCount;
