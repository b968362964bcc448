// Files, directories and the byte, integer and line reads and writes, in a temporary directory.
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FileCloser {
    void operator()(Stream* s) const { CloseFile(s); }
};
using FilePtr = std::unique_ptr<Stream, FileCloser>;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zk_files_XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
    }
    void TearDown() override {
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }

    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::string dir_;
};

TEST_F(FilesTest, WritesAndReadsBytesIntegersAndLinesInTheFileLayout) {
    {
        FilePtr f(WriteFile(Path("prefs")));
        ASSERT_TRUE(f);
        EXPECT_TRUE(WriteLine(f.get(), "[ZRKV]"));
        EXPECT_TRUE(WriteInt(f.get(), 1920));
        EXPECT_TRUE(WriteInt(f.get(), -80));
        EXPECT_TRUE(WriteInt(f.get(), INT_MIN));
        EXPECT_TRUE(WriteByte(f.get(), 140));
        EXPECT_TRUE(WriteByte(f.get(), 0x1FF));  // the low 8 bits
        EXPECT_FALSE(StreamError(f.get()));
        EXPECT_TRUE(CloseFile(f.release()));
    }
    const std::string want = std::string("[ZRKV]\r\n") + std::string("\x80\x07\0\0", 4) +
                             std::string("\xB0\xFF\xFF\xFF", 4) + std::string("\0\0\0\x80", 4) +
                             "\x8C\xFF";
    EXPECT_EQ(Get("prefs"), want);

    FilePtr f(ReadFile(Path("prefs")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Size(), 22);
    std::string line;
    int32_t gw = 0, winds = 0, score = 0;
    uint8_t size = 0, byte = 0;
    EXPECT_TRUE(ReadLine(f.get(), line));
    EXPECT_EQ(line, "[ZRKV]");
    EXPECT_TRUE(ReadInt(f.get(), gw));
    EXPECT_TRUE(ReadInt(f.get(), winds));
    EXPECT_TRUE(ReadInt(f.get(), score));
    EXPECT_TRUE(ReadByte(f.get(), size));
    EXPECT_FALSE(Eof(f.get()));
    EXPECT_TRUE(ReadByte(f.get(), byte));
    EXPECT_TRUE(Eof(f.get()));
    EXPECT_EQ(gw, 1920);
    EXPECT_EQ(winds, -80);
    EXPECT_EQ(score, INT_MIN);
    EXPECT_EQ(size, 140);
    EXPECT_EQ(byte, 255);

    // Seeking back after buffered reads reads from the new place.
    EXPECT_EQ(f->Seek(8), 8);
    EXPECT_TRUE(ReadInt(f.get(), gw));
    EXPECT_EQ(gw, 1920);
    EXPECT_EQ(f->Pos(), 12);
}

TEST_F(FilesTest, ReadsPastTheEndLeaveTheTargetUnchangedAndReportIt) {
    // A marker, one whole integer, then two bytes of the next one.
    Put("short", std::string("[ZRKV]\r\n") + std::string("\x20\x03\0\0", 4) + "\x11\x22");
    FilePtr f(ReadFile(Path("short")));
    ASSERT_TRUE(f);
    std::string line;
    int32_t gw = 7, gh = 7;
    uint8_t wings = 9;
    ASSERT_TRUE(ReadLine(f.get(), line));
    EXPECT_TRUE(ReadInt(f.get(), gw));
    EXPECT_EQ(gw, 800);

    EXPECT_FALSE(ReadInt(f.get(), gh));  // cut short: unchanged...
    EXPECT_EQ(gh, 7);
    EXPECT_TRUE(Eof(f.get()));
    EXPECT_FALSE(ReadByte(f.get(), wings));  // ...and so is every field after it
    EXPECT_EQ(wings, 9);
    EXPECT_FALSE(ReadInt(f.get(), gh));
    EXPECT_EQ(gh, 7);
    line = "old";
    EXPECT_FALSE(ReadLine(f.get(), line));
    EXPECT_EQ(line, "");

    // An empty file: the first line is empty and nothing can be read.
    Put("empty", "");
    FilePtr e(ReadFile(Path("empty")));
    ASSERT_TRUE(e);
    EXPECT_TRUE(Eof(e.get()));
    EXPECT_EQ(ReadLine(e.get()), "");
    EXPECT_FALSE(ReadByte(e.get(), wings));
    EXPECT_EQ(wings, 9);

    // A null stream is refused everywhere.
    EXPECT_FALSE(ReadByte(nullptr, wings));
    EXPECT_FALSE(ReadInt(nullptr, gh));
    EXPECT_FALSE(ReadLine(nullptr, line));
    EXPECT_TRUE(Eof(nullptr));
    EXPECT_FALSE(CloseFile(nullptr));
}

TEST_F(FilesTest, LinesEndAtLfNulOrTheEndAndDropEveryCr) {
    const std::string longLine(kMaxLineLength + 5000, 'x');  // also crosses read buffers
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        std::string rest;  // what a byte-by-byte read finds after the lines
    };
    const Case cases[] = {
        {"[ZRKV]\r\nAB", {"[ZRKV]"}, "AB"},
        {"[ZRKV]\nAB", {"[ZRKV]"}, "AB"},  // LF alone: the fields start one byte sooner
        {"one\r\ntwo", {"one", "two"}, ""},
        {"a\rb\r\r\n\r\n", {"ab", ""}, ""},
        {std::string("ab\0cd\n", 6), {"ab", "cd"}, ""},
        {longLine + "\r\nnext\n", {longLine.substr(0, kMaxLineLength), "next"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        const std::string name = "lines" + std::to_string(n++);
        Put(name, c.bytes);
        FilePtr f(ReadFile(Path(name)));
        ASSERT_TRUE(f);
        for (const std::string& want : c.lines) {
            std::string got;
            EXPECT_TRUE(ReadLine(f.get(), got));
            EXPECT_EQ(got, want);
        }
        std::string rest;
        uint8_t b = 0;
        while (ReadByte(f.get(), b)) rest.push_back(static_cast<char>(b));
        EXPECT_EQ(rest, c.rest);
    }

    // The same rules over any stream.
    const char bytes[] = "x\r\ny";
    Stream* m = OpenMemoryStream(bytes, 4);
    EXPECT_EQ(ReadLine(m), "x");
    EXPECT_EQ(ReadLine(m), "y");
    CloseStream(m);
}

TEST_F(FilesTest, FileTypesAndCreatingFiles) {
    EXPECT_EQ(FileType(Path("missing")), FILETYPE_NONE);
    EXPECT_EQ(FileType(""), FILETYPE_NONE);
    EXPECT_EQ(FileType(dir_), FILETYPE_DIR);
    EXPECT_EQ(ReadFile(Path("missing")), nullptr);
    EXPECT_TRUE(FileWasMissing());
    EXPECT_EQ(FileError(), "No such file or directory");
    EXPECT_EQ(ReadFile(dir_), nullptr);
    EXPECT_FALSE(FileWasMissing());
    EXPECT_EQ(FileError(), "Is a directory");
    EXPECT_EQ(WriteFile(dir_), nullptr);

    EXPECT_TRUE(CreateFile(Path("ZKPrefs2A")));
    EXPECT_EQ(FileType(Path("ZKPrefs2A")), FILETYPE_FILE);
    EXPECT_EQ(Get("ZKPrefs2A"), "");
    // Only a missing file is created: an existing one is kept as it is.
    Put("ZKPrefs1B", "[ZRKV]\r\n");
    EXPECT_FALSE(CreateFile(Path("ZKPrefs1B")));
    EXPECT_EQ(Get("ZKPrefs1B"), "[ZRKV]\r\n");
    // Names are case-sensitive.
    EXPECT_EQ(FileType(Path("ZKprefs2A")), FILETYPE_NONE);
    // Nowhere to create it.
    EXPECT_FALSE(CreateFile(Path("no/such/dir/file")));
}

TEST_F(FilesTest, LinksAreNeitherFollowedNorRead) {
    ASSERT_EQ(mkdir(Path("elsewhere").c_str(), 0700), 0);
    Put("elsewhere/marked", "[ZRKV]\r\n");
    ASSERT_EQ(symlink(Path("elsewhere/missing").c_str(), Path("dangling").c_str()), 0);
    ASSERT_EQ(symlink(Path("elsewhere/marked").c_str(), Path("linked").c_str()), 0);
    // Creating where a link is makes nothing at its target and leaves the link.
    EXPECT_FALSE(CreateFile(Path("dangling")));
    EXPECT_FALSE(CreateFile(Path("linked")));
    EXPECT_EQ(FileType(Path("elsewhere/missing")), FILETYPE_NONE);
    EXPECT_EQ(Get("elsewhere/marked"), "[ZRKV]\r\n");
    // A link reads as empty, as any file that is not a regular one.
    for (const char* link : {"dangling", "linked"}) {
        FilePtr f(ReadFile(Path(link)));
        ASSERT_TRUE(f) << link;
        EXPECT_TRUE(Eof(f.get())) << link;
        EXPECT_EQ(ReadLine(f.get()), "") << link;
    }
    EXPECT_EQ(FileType(Path("elsewhere/missing")), FILETYPE_NONE);
}

TEST_F(FilesTest, CreateDirMakesMissingParentsWithTheMode) {
    const mode_t old = umask(022);
    const std::string deep = Path("config/Brimlode");
    EXPECT_FALSE(CreateDir(deep, false));  // the parent is missing
    EXPECT_EQ(FileType(Path("config")), FILETYPE_NONE);

    EXPECT_TRUE(CreateDir(deep + "/", true, 0700));
    for (const std::string& d : {Path("config"), deep}) {
        struct stat st {};
        ASSERT_EQ(stat(d.c_str(), &st), 0) << d;
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << d;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    EXPECT_TRUE(CreateDir(deep, true));   // there already
    EXPECT_TRUE(CreateDir(deep, false));  // likewise

    EXPECT_TRUE(CreateDir(Path("plain"), false, 0755));
    struct stat st {};
    ASSERT_EQ(stat(Path("plain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    // A file in the way.
    Put("file", "x");
    EXPECT_FALSE(CreateDir(Path("file"), true));
    EXPECT_FALSE(CreateDir(Path("file/sub"), true));
    umask(old);
}

TEST_F(FilesTest, FailedWritesAreReportedToTheCaller) {
    // A stream opened for reading cannot be written; the file stays as it was.
    Put("ro", "abc");
    {
        FilePtr f(ReadFile(Path("ro")));
        ASSERT_TRUE(f);
        EXPECT_FALSE(WriteByte(f.get(), 1));
        EXPECT_FALSE(WriteInt(f.get(), 1));
        EXPECT_FALSE(WriteLine(f.get(), "[ZRKV]"));
        EXPECT_TRUE(StreamError(f.get()));
        EXPECT_FALSE(SyncFile(f.get()));
        EXPECT_FALSE(CloseFile(f.release()));
    }
    EXPECT_EQ(Get("ro"), "abc");
    EXPECT_FALSE(WriteByte(nullptr, 1));
    EXPECT_FALSE(WriteLine(nullptr, ""));

    // A full device refuses every byte.
    if (FileType("/dev/full") != FILETYPE_FILE) GTEST_SKIP() << "no /dev/full";
    FilePtr full(WriteFile("/dev/full"));
    ASSERT_TRUE(full);
    EXPECT_FALSE(StreamError(full.get()));
    EXPECT_FALSE(WriteLine(full.get(), "[ZRKV]"));
    EXPECT_TRUE(StreamError(full.get()));
    EXPECT_FALSE(WriteInt(full.get(), 1920));
    EXPECT_FALSE(CloseFile(full.release()));
}

TEST_F(FilesTest, AFailedReadIsToldFromTheEnd) {
    // A process's memory read at address 0 fails with an I/O error: a real failed read.
    FilePtr f(ReadFile("/proc/self/mem"));
    ASSERT_TRUE(f);
    uint8_t b = 7;
    EXPECT_FALSE(ReadByte(f.get(), b));
    EXPECT_EQ(b, 7);
    EXPECT_TRUE(StreamError(f.get()));
    EXPECT_EQ(FileError(), "Input/output error");
    // The end of a file is no failure.
    Put("one", "x");
    FilePtr one(ReadFile(Path("one")));
    ASSERT_TRUE(one);
    EXPECT_TRUE(ReadByte(one.get(), b));
    EXPECT_FALSE(ReadByte(one.get(), b));
    EXPECT_FALSE(StreamError(one.get()));
}

TEST_F(FilesTest, AtomicReplaceThroughATemporaryFile) {
    Put("ZKPrefs1B", "old");
    const std::string tmp = Path("ZKPrefs1B.tmp");
    FilePtr f(WriteFile(tmp));
    ASSERT_TRUE(f);
    EXPECT_TRUE(WriteLine(f.get(), "[ZRKV]"));
    EXPECT_TRUE(SyncFile(f.get()));
    EXPECT_TRUE(CloseFile(f.release()));
    EXPECT_TRUE(RenameFile(tmp, Path("ZKPrefs1B")));
    EXPECT_TRUE(SyncDir(dir_));
    EXPECT_EQ(Get("ZKPrefs1B"), "[ZRKV]\r\n");
    EXPECT_EQ(FileType(tmp), FILETYPE_NONE);

    EXPECT_FALSE(RenameFile(tmp, Path("other")));  // nothing to rename
    EXPECT_TRUE(DeleteFile(Path("ZKPrefs1B")));
    EXPECT_EQ(FileType(Path("ZKPrefs1B")), FILETYPE_NONE);
    EXPECT_FALSE(DeleteFile(Path("ZKPrefs1B")));
    EXPECT_FALSE(SyncDir(Path("missing")));
}

}  // namespace
