// Files over POSIX descriptors. Reads go through a small buffer; writes go straight to the
// descriptor so that a failure (a full disk, a read-only stream) is seen at the write that
// met it.
#include "platform/files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

std::string g_error;
bool g_missing = false;

// Records why a file call failed, for FileError; false for the caller to hand on.
bool Fail(int err) {
    g_error = std::strerror(err);
    g_missing = err == ENOENT;
    return false;
}
bool Fail(const char* why) {
    g_error = why;
    g_missing = false;
    return false;
}

// The names CreateUniqueFile gives beside a file: a dot, the file's name, this infix and this
// many of these letters. Hidden and marked as the game's own, it is no name a player gives a
// copy of the file, so the clean-up can remove such files without touching the player's.
constexpr char kUniqueInfix[] = ".zk-save-";
constexpr char kUniqueLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kUniqueLength = 8;

// The directory of path, with its trailing slash (empty for a bare name), and the start of
// every unique name for it in that directory.
std::string DirectoryOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}
std::string UniqueStem(const std::string& path) {
    return "." + path.substr(path.rfind('/') + 1) + kUniqueInfix;
}

bool IsUniqueName(const std::string& stem, const std::string& name) {
    return name.size() == stem.size() + kUniqueLength && name.starts_with(stem) &&
           name.find_first_not_of(kUniqueLetters, stem.size()) == std::string::npos;
}

class FileStream final : public Stream {
public:
    FileStream(int fd, bool readable, bool writable, int size)
        : fd_(fd), readable_(readable), writable_(writable), size_(size) {}
    ~FileStream() override { Close(); }

    int Read(void* buf, int n) override {
        if (!readable_ || fd_ < 0 || n <= 0 || buf == nullptr) return 0;
        auto* out = static_cast<unsigned char*>(buf);
        int done = 0;
        while (done < n) {
            if (bufPos_ == bufLen_ && !Fill()) break;
            const int take = std::min(n - done, bufLen_ - bufPos_);
            std::memcpy(out + done, buffer_ + bufPos_, static_cast<size_t>(take));
            bufPos_ += take;
            done += take;
        }
        pos_ += done;
        return done;
    }

    int Write(const void* buf, int n) override {
        if (!writable_ || fd_ < 0 || n <= 0 || buf == nullptr) {
            if (n > 0) {
                Fail(EBADF);
                failed_ = true;
            }
            return 0;
        }
        DropReadBuffer();
        const auto* in = static_cast<const unsigned char*>(buf);
        int done = 0;
        while (done < n) {
            const ssize_t w = ::write(fd_, in + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                Fail(w < 0 ? errno : EIO);
                failed_ = true;
                break;
            }
            done += static_cast<int>(w);
        }
        pos_ += done;
        size_ = std::max(size_, pos_);
        return done;
    }

    int Pos() const override { return pos_; }
    int Size() const override { return size_; }

    int Seek(int pos) override {
        pos = std::clamp(pos, 0, size_);
        if (fd_ < 0) return pos_;
        DropReadBuffer();
        if (::lseek(fd_, pos, SEEK_SET) < 0) return pos_;
        pos_ = pos;
        return pos_;
    }

    bool Sync() {
        if (!writable_ || fd_ < 0) return false;
        if (::fsync(fd_) != 0) {
            Fail(errno);
            failed_ = true;
        }
        return !failed_;
    }

    // Closes the descriptor; false when a read or write failed or the close reported an error.
    bool Close() {
        if (fd_ < 0) return !failed_;
        if (::close(fd_) != 0 && writable_) {
            Fail(errno);
            failed_ = true;
        }
        fd_ = -1;
        return !failed_;
    }

    bool Failed() const { return failed_; }

private:
    bool Fill() {
        for (;;) {
            const ssize_t r = ::read(fd_, buffer_, sizeof buffer_);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                Fail(errno);
                failed_ = true;
            }
            bufPos_ = 0;
            bufLen_ = r > 0 ? static_cast<int>(r) : 0;
            return bufLen_ > 0;
        }
    }

    // Puts the descriptor back at the logical position before a write or a seek.
    void DropReadBuffer() {
        if (bufPos_ < bufLen_) ::lseek(fd_, pos_, SEEK_SET);
        bufPos_ = bufLen_ = 0;
    }

    int fd_;
    bool readable_, writable_;
    int size_;
    int pos_ = 0;
    bool failed_ = false;
    unsigned char buffer_[4096];
    int bufPos_ = 0, bufLen_ = 0;
};

// A stream on an open descriptor; nullptr (the descriptor closed) for a directory.
Stream* StreamOn(int fd, bool readable, bool writable) {
    if (fd < 0) {
        Fail(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        Fail(S_ISDIR(st.st_mode) ? EISDIR : errno);
        ::close(fd);
        return nullptr;
    }
    const int size =
        S_ISREG(st.st_mode) ? static_cast<int>(std::min<off_t>(st.st_size, INT_MAX)) : 0;
    return new FileStream(fd, readable, writable, size);
}

Stream* OpenFd(const std::string& path, int flags, bool readable, bool writable) {
    return StreamOn(::open(path.c_str(), flags | O_CLOEXEC, 0666), readable, writable);
}

bool MakeOneDir(const std::string& path, unsigned mode) {
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return true;
    if (errno != EEXIST) return Fail(errno);
    return FileType(path) == FILETYPE_DIR || Fail(ENOTDIR);
}

// Reads exactly n bytes into buf; on a short read the bytes are used up and false returned.
bool ReadExact(Stream* stream, void* buf, int n) {
    if (!stream) return false;
    return stream->Read(buf, n) == n;
}

bool WriteExact(Stream* stream, const void* buf, int n) {
    if (!stream) return false;
    return stream->Write(buf, n) == n;
}

}  // namespace

int FileType(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return FILETYPE_NONE;
    return S_ISDIR(st.st_mode) ? FILETYPE_DIR : FILETYPE_FILE;
}

std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
    const passwd* pw = ::getpwuid(::getuid());
    if (pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
    return {};
}

bool PrivateDir(const std::string& path) {
    struct stat st {};
    if (path.empty()) return Fail(ENOENT);
    if (::stat(path.c_str(), &st) != 0) return Fail(errno);
    if (!S_ISDIR(st.st_mode)) return Fail(ENOTDIR);
    if (st.st_uid != ::geteuid()) return Fail("owned by another user");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return Fail("writable by group or others");
    return true;
}

bool WritableDir(const std::string& path) {
    // With the effective ids, the ones files are made with.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || Fail(errno);
}

int SpecialFileType(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return SPECIAL_NONE;
    if (S_ISLNK(st.st_mode)) return SPECIAL_LINK;
    if (S_ISFIFO(st.st_mode)) return SPECIAL_FIFO;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return SPECIAL_DEVICE;
    return SPECIAL_NONE;
}

bool CreateDir(const std::string& path, bool recurse, unsigned mode) {
    if (path.empty()) return Fail(ENOENT);
    if (FileType(path) == FILETYPE_DIR) return true;
    if (recurse) {
        // Each missing parent in turn, from the root down.
        for (size_t slash = path.find('/', 1); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            const std::string parent = path.substr(0, slash);
            if (parent.back() == '/') continue;  // doubled slash
            if (FileType(parent) != FILETYPE_DIR && !MakeOneDir(parent, mode)) return false;
        }
    }
    std::string whole = path;
    while (whole.size() > 1 && whole.back() == '/') whole.pop_back();
    return MakeOneDir(whole, mode);
}

bool CreateFile(const std::string& path) {
    // Exclusive: anything at the path, a link too, is left as it is and nothing is made where
    // a link points.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 || ::close(fd) != 0) return Fail(errno);
    return true;
}

Stream* ReadFile(const std::string& path) {
    // Without blocking: opening a FIFO or a device could wait for ever. Only a regular file's
    // bytes are read; a link is not followed and reads as empty.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP && SpecialFileType(path) == SPECIAL_LINK)
            return OpenMemoryStream(nullptr, 0);
        Fail(err);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        ::close(fd);
        return OpenMemoryStream(nullptr, 0);
    }
    return StreamOn(fd, true, false);
}

Stream* WriteFile(const std::string& path) {
    return OpenFd(path, O_WRONLY | O_CREAT | O_TRUNC, false, true);
}

Stream* CreateUniqueFile(const std::string& target, std::string& path) {
    // In the target's directory, so that a rename over the target is atomic.
    const std::string stem = DirectoryOf(target) + UniqueStem(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char bytes[kUniqueLength];
        if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
            Fail(errno);
            return nullptr;
        }
        std::string name = stem;
        for (unsigned char b : bytes) name += kUniqueLetters[b % (sizeof kUniqueLetters - 1)];
        const int fd =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            Fail(errno);
            return nullptr;
        }
        path = name;
        return StreamOn(fd, false, true);
    }
    Fail(EEXIST);
    return nullptr;
}

void DeleteStaleUniqueFiles(const std::string& target, int minAgeSeconds) {
    if (target.find('/') == std::string::npos) return;
    DIR* dir = ::opendir(DirectoryOf(target).c_str());
    if (!dir) return;
    const std::string stem = UniqueStem(target);
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsUniqueName(stem, entry->d_name)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= minAgeSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool CloseFile(Stream* stream) {
    if (!stream) return false;
    bool ok = true;
    if (auto* f = dynamic_cast<FileStream*>(stream)) ok = f->Close();
    delete stream;
    return ok;
}

bool SyncFile(Stream* stream) {
    auto* f = dynamic_cast<FileStream*>(stream);
    return f && f->Sync();
}

bool StreamError(Stream* stream) {
    auto* f = dynamic_cast<FileStream*>(stream);
    return f && f->Failed();
}

bool RenameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 || Fail(errno);
}

bool RenameAside(const std::string& path, const std::string& suffix, std::string& kept) {
    for (int n = 1; n <= 100; ++n) {
        std::string name = path + suffix;
        if (n > 1) name += '-' + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            kept = name;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL) return Fail(errno);
        // A file system that cannot refuse to replace: look first (the directory is the
        // user's own, so nobody else makes the name in between).
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), name.c_str()) != 0) return Fail(errno);
        kept = name;
        return true;
    }
    return Fail(EEXIST);
}

bool DeleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || Fail(errno);
}

bool SyncDir(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail(errno);
    const bool ok = ::fsync(fd) == 0 || Fail(errno);
    ::close(fd);
    return ok;
}

const std::string& FileError() {
    return g_error;
}

bool FileWasMissing() {
    return g_missing;
}

bool ReadByte(Stream* stream, uint8_t& out) {
    uint8_t b = 0;
    if (!ReadExact(stream, &b, 1)) return false;
    out = b;
    return true;
}

bool ReadInt(Stream* stream, int32_t& out) {
    uint8_t b[4];
    if (!ReadExact(stream, b, 4)) return false;
    const uint32_t v =
        uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    out = static_cast<int32_t>(v);
    return true;
}

bool ReadLine(Stream* stream, std::string& out) {
    out.clear();
    if (!stream || stream->Eof()) return false;
    uint8_t c = 0;
    while (stream->Read(&c, 1) == 1) {
        if (c == '\n' || c == 0) break;
        if (c == '\r') continue;
        if (static_cast<int>(out.size()) < kMaxLineLength) out.push_back(static_cast<char>(c));
    }
    return true;
}

std::string ReadLine(Stream* stream) {
    std::string line;
    ReadLine(stream, line);
    return line;
}

bool Eof(Stream* stream) {
    return !stream || stream->Eof();
}

bool WriteByte(Stream* stream, int value) {
    const uint8_t b = static_cast<uint8_t>(value & 0xFF);
    return WriteExact(stream, &b, 1);
}

bool WriteInt(Stream* stream, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return WriteExact(stream, b, 4);
}

bool WriteLine(Stream* stream, const std::string& line) {
    std::string bytes = line;
    bytes += "\r\n";
    return WriteExact(stream, bytes.data(), static_cast<int>(bytes.size()));
}
