// The game's embedded files as the program carries them, for tests of their contents.
#pragma once

#include <string>

#include "game/embedded_files.h"

// The bytes of "Grafix/<file>", or an empty string when the program carries no such file.
inline std::string GrafixBytes(const std::string& file) {
    const std::string name = "Grafix/" + file;
    for (int i = 0; i < kEmbeddedFileCount; ++i) {
        if (name == kEmbeddedFiles[i].name) {
            return std::string(reinterpret_cast<const char*>(kEmbeddedFiles[i].data),
                               static_cast<size_t>(kEmbeddedFiles[i].length));
        }
    }
    return {};
}
