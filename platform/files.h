// Files and directories by absolute path, file streams, and the byte, integer and text-line
// reads and writes of the preferences. The current directory is never changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/stream.h"

enum FileKind { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

// 0 when nothing is at the path, 2 for a directory, 1 for anything else (symbolic links are
// followed).
int FileType(const std::string& path);
// The user's home directory: $HOME when it is an absolute path, else the one in the password
// database; empty when neither is absolute.
std::string HomeDirectory();
// True when the path is a directory (links followed) that the user owns and that neither the
// group nor others may write: nobody else can put files or links in it. FileError says why not.
bool PrivateDir(const std::string& path);
// True when the user may make, rename and delete files in the directory: false on a read-only
// file system, for root too. FileError says why not.
bool WritableDir(const std::string& path);
enum SpecialFileKind { SPECIAL_NONE = 0, SPECIAL_LINK = 1, SPECIAL_FIFO = 2, SPECIAL_DEVICE = 3 };
// What the path itself is (a link is not followed) when it is a symbolic link, a FIFO or a
// device, character or block; SPECIAL_NONE for anything else, or nothing.
int SpecialFileType(const std::string& path);
// Creates the directory with the mode (less the process's umask); with recurse, every missing
// parent too, each with the same mode. True when the directory exists afterwards.
bool CreateDir(const std::string& path, bool recurse, unsigned mode = 0700);
// Creates an empty file where nothing is, not even a link. False when something is there or
// the file cannot be made.
bool CreateFile(const std::string& path);
// Opens a file for reading at its start, without blocking; nullptr when it cannot be opened
// or is a directory. Anything but a regular file (a link, a FIFO, a device) reads as empty.
Stream* ReadFile(const std::string& path);
// Opens a file for writing at its start, created or emptied; nullptr when it cannot be opened.
Stream* WriteFile(const std::string& path);
// Creates a new file beside target, to be renamed over it: in target's directory, named a dot,
// target's name, ".zk-save-" and eight random letters or digits (".ZKPrefs1B.zk-save-k3v9q0xa"),
// exclusively and without following a link, and opens it for writing; path receives its name.
// nullptr on failure.
Stream* CreateUniqueFile(const std::string& target, std::string& path);
// Deletes what CreateUniqueFile made for target (an absolute path) and left behind: the regular
// files of this user under exactly such a name, never a link, last written at least
// minAgeSeconds ago. A younger one may belong to a write still going on in another process;
// one with another hard link is a file kept elsewhere too, never one the save left.
void DeleteStaleUniqueFiles(const std::string& target, int minAgeSeconds);
// Closes and frees any stream (null is ignored). For a file stream, false when a read or write
// through it failed or the close reported an error: the file may not hold what was written.
bool CloseFile(Stream* stream);
// Hands what was written to the disk (fsync). False on failure, for a null stream, or for a
// stream that is not a writable file.
bool SyncFile(Stream* stream);
// True once a read or a write through the stream has failed (sticky until the stream is
// closed); the end of a file is no failure.
bool StreamError(Stream* stream);
bool RenameFile(const std::string& from, const std::string& to);
// Renames the file at path to path + suffix, or path + suffix + "-2", "-3", ..., the first name
// that is free, never replacing anything; kept receives the new name.
bool RenameAside(const std::string& path, const std::string& suffix, std::string& kept);
bool DeleteFile(const std::string& path);
// Makes a rename or a new file in the directory durable (fsync on the directory).
bool SyncDir(const std::string& path);
// Why the last file call that failed did so: the system's words ("Permission denied") or, from
// PrivateDir, "owned by another user" or "writable by group or others".
const std::string& FileError();
// True when the last file call that failed found nothing at its path.
bool FileWasMissing();

// Reads. Each returns false, leaving out unchanged, when the stream cannot supply the whole
// value; an integer cut short by the end is used up (the stream is then at its end), so every
// later read reports the end too.
bool ReadByte(Stream* stream, uint8_t& out);
// 4 bytes, little-endian, signed.
bool ReadInt(Stream* stream, int32_t& out);
// The longest line ReadLine keeps; the rest of a longer line is read and dropped.
inline constexpr int kMaxLineLength = 4096;
// The bytes up to the first LF, NUL or the end, each byte one character, every CR dropped; the
// LF or NUL is used up. False (out emptied) only when the stream was at its end already.
bool ReadLine(Stream* stream, std::string& out);
std::string ReadLine(Stream* stream);
// True when the stream is at its end (or null).
bool Eof(Stream* stream);

// Writes. False when not every byte was written (the stream cannot be written, or the write
// failed); the failure also sets StreamError.
bool WriteByte(Stream* stream, int value);  // the low 8 bits
bool WriteInt(Stream* stream, int32_t value);
// Each character's low 8 bits, then CR LF.
bool WriteLine(Stream* stream, const std::string& line);
