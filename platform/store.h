// The embedded-file store: files built into the program, registered by exact,
// case-sensitive name and opened as read-only streams over the program's own bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/stream.h"

// Adds an entry; false (and nothing changes) when the name is present already.
// No bytes are copied: data must stay valid for the rest of the run.
bool RegisterEmbeddedFile(const char* name, const unsigned char* data, int length);
// The address of the entry's first byte, or nullptr when no entry has that name.
const unsigned char* EmbeddedFileData(const char* name);
// The entry's length, or 0 when no entry has that name.
int EmbeddedFileLength(const char* name);
// A read-only stream over the entry at position 0; nullptr for a writable stream or an
// unknown name.
Stream* OpenEmbeddedFile(const char* name, bool readable, bool writable);

// Opens a stream by url: "embedded::NAME" opens the embedded file NAME.
// Returns nullptr when nothing can be opened.
Stream* OpenStream(const std::string& url, bool readable, bool writable);

// The names registered so far, in the order they were registered.
std::vector<std::string> EmbeddedFileNames();

// Test hook: forgets every entry.
void ClearEmbeddedFilesForTest();
