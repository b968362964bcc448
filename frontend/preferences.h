// The preferences: the design, the settings, the screen size and the high score kept from
// one run to the next in a small file of fixed fields.
#pragma once

#include <cstdint>
#include <string>

class Stream;

extern std::string Path;   // the preferences directory, with a trailing slash; empty when none
                           // is private to the user
extern std::string Name;   // the file ReadZKprefs reads
extern Stream* File;       // the one stream open on a preferences file
extern std::string Check;  // the first line of the file read
extern uint8_t Dirc;       // non-zero when the directory was found

// Finds or creates the preferences directory and chooses the file to read: the first of
// "ZKPrefs2A", "ZKPrefs1B", "ZKPrefs1A" whose first line is the marker, creating each
// missing candidate it looks at as an empty file. A link among them is neither followed nor
// read, and a FIFO or a device is not opened. A directory that the user does not own or that
// others may write is not used: Path is left empty, nothing is read and saves fail. Named on
// standard error with the reason: a directory or file not used or not read, a link, a FIFO or
// a device among them too, and a directory the user cannot write (read as usual; saves fail
// there). Temporary files that saves cut short left in the directory more than ten minutes ago
// are deleted.
void InitZKprefs();
// Reads the chosen file when it carries the marker, and brings the values into range.
void ReadZKprefs();
// Writes "ZKPrefs1B" in the long layout through a new temporary file of a unique name renamed
// over it; false (and the old file kept) when anything fails or there is no directory, with
// the reason on standard error. A "ZKPrefs1B" that start-up could not read, or that is a link,
// a FIFO or a device, is not replaced but kept as it is as "ZKPrefs1B.unreadable" (or "-2",
// "-3", ... after it), which is said on standard error.
bool WritZKprefs();

// The preferences directory: $XDG_CONFIG_HOME/Brimlode/ when that is an absolute path, else
// .config/Brimlode/ in the home directory ($HOME when absolute, else the password database's);
// empty when there is no home directory. Never a shared directory.
std::string PreferencesDirectory();
