// The embedded-file store and the streams over it.
#include "platform/store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

namespace {

// Deleter that hands a stream to CloseStream, so a StreamPtr closes it on every exit from a test,
// including a failed ASSERT.
struct StreamCloser {
    void operator()(Stream* s) const { CloseStream(s); }
};
using StreamPtr = std::unique_ptr<Stream, StreamCloser>;

// Makes n bytes of the pattern i * 7 + seed cut to 8 bits, so seed 1 gives 1, 8, 15, and different
// seeds give different contents.
std::vector<unsigned char> Bytes(int n, int seed) {
    std::vector<unsigned char> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<size_t>(i)] = static_cast<unsigned char>(i * 7 + seed);
    return v;
}

// Empties the registry before and after each test, so names registered in one test never satisfy
// or block another.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ClearEmbeddedFilesForTest(); }
    void TearDown() override { ClearEmbeddedFilesForTest(); }
};

TEST_F(StoreTest, NamesAreExactAndCaseSensitive) {
    const auto wing = Bytes(64, 1);
    ASSERT_TRUE(RegisterEmbeddedFile("Grafix/WING.png", wing.data(), 64));

    // Comparing pointers shows the store keeps the caller's buffer rather than a copy, so that
    // buffer must outlive its registration.
    EXPECT_EQ(EmbeddedFileData("Grafix/WING.png"), wing.data());  // no copy
    EXPECT_EQ(EmbeddedFileLength("Grafix/WING.png"), 64);
    // Each of these differs from the registered name by case, spacing, separator or suffix, and
    // each one misses, because names match byte for byte.
    for (const char* other :
         {"Grafix/wing.png", "grafix/WING.png", "Grafix/WING.PNG", "Grafix/WING.png ",
          " Grafix/WING.png", "Grafix\\WING.png", "Grafix/WING", ""}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(EmbeddedFileData(other), nullptr);
        EXPECT_EQ(EmbeddedFileLength(other), 0);
        EXPECT_EQ(OpenEmbeddedFile(other, true, false), nullptr);
        // Going through OpenStream with kEmbeddedPrefix reaches the same lookup, so it misses as
        // well.
        EXPECT_EQ(OpenStream(std::string(kEmbeddedPrefix) + other, true, false), nullptr);
    }
    EXPECT_EQ(EmbeddedFileData(nullptr), nullptr);
    EXPECT_EQ(OpenEmbeddedFile(nullptr, true, false), nullptr);
}

TEST_F(StoreTest, SecondRegistrationKeepsFirstBytes) {
    const auto first = Bytes(100, 1);
    const auto second = Bytes(50, 99);
    EXPECT_TRUE(RegisterEmbeddedFile("Grafix/WING.png", first.data(), 100));
    // A name already taken returns false, and the first data and length stay in place.
    EXPECT_FALSE(RegisterEmbeddedFile("Grafix/WING.png", second.data(), 50));
    EXPECT_EQ(EmbeddedFileData("Grafix/WING.png"), first.data());
    EXPECT_EQ(EmbeddedFileLength("Grafix/WING.png"), 100);

    // The stream reads the first registration's 100 bytes, not the rejected 50.
    StreamPtr s(OpenStream("embedded::Grafix/WING.png", true, false));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 100);
    const std::string all = ReadAllBytes(*s);
    EXPECT_EQ(all, std::string(first.begin(), first.end()));

    // A name differing only in case is another name and can be registered.
    EXPECT_TRUE(RegisterEmbeddedFile("Grafix/Wing.png", second.data(), 50));
    EXPECT_EQ(EmbeddedFileLength("Grafix/Wing.png"), 50);
}

// Seeking to 1,318 leaves 20 bytes, so a request for 100 returns 20 and stops at the end, which
// sets Eof.
TEST_F(StoreTest, ShortReadAtTheEnd) {
    const auto pop = Bytes(1338, 3);
    ASSERT_TRUE(RegisterEmbeddedFile("Grafix/Pop.wav", pop.data(), 1338));
    StreamPtr s(OpenEmbeddedFile("Grafix/Pop.wav", true, false));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Pos(), 0);
    EXPECT_EQ(s->Size(), 1338);
    EXPECT_EQ(s->Seek(1338 - 20), 1318);

    unsigned char buf[100] = {};
    EXPECT_EQ(s->Read(buf, 100), 20);
    EXPECT_EQ(s->Pos(), 1338);
    EXPECT_TRUE(s->Eof());
    EXPECT_EQ(0, memcmp(buf, pop.data() + 1318, 20));
    // At the end a further read returns 0 and the position does not move.
    EXPECT_EQ(s->Read(buf, 100), 0);
    EXPECT_EQ(s->Pos(), 1338);
}

TEST_F(StoreTest, SeekIsClampedAndReadsMoveOn) {
    const auto data = Bytes(10, 0);
    ASSERT_TRUE(RegisterEmbeddedFile("x", data.data(), 10));
    StreamPtr s(OpenEmbeddedFile("x", true, false));
    ASSERT_TRUE(s);
    // Seek clamps to [0, Size] and returns where it landed, so -5 gives 0 and 11 gives 10.
    EXPECT_EQ(s->Seek(-5), 0);
    EXPECT_EQ(s->Seek(11), 10);
    EXPECT_EQ(s->Seek(4), 4);
    unsigned char b[3];
    EXPECT_EQ(s->Read(b, 3), 3);
    EXPECT_EQ(b[0], data[4]);
    EXPECT_EQ(s->Pos(), 7);
    // Zero and negative counts read nothing and leave the position at 7.
    EXPECT_EQ(s->Read(b, 0), 0);
    EXPECT_EQ(s->Read(b, -1), 0);
    EXPECT_EQ(s->Pos(), 7);
    // ReadAllBytes starts from the current position, so it returns bytes 7 to 9.
    EXPECT_EQ(ReadAllBytes(*s), std::string(data.begin() + 7, data.end()));
    EXPECT_EQ(s->Write(b, 3), 0);  // read-only
    EXPECT_EQ(s->Size(), 10);
}

// Any request for a writable embedded stream is refused, whether or not reading is also asked,
// while the same name still opens read-only.
TEST_F(StoreTest, WritableStreamRefused) {
    const auto bomb = Bytes(32, 5);
    ASSERT_TRUE(RegisterEmbeddedFile("Grafix/BOMB.png", bomb.data(), 32));
    EXPECT_EQ(OpenEmbeddedFile("Grafix/BOMB.png", true, true), nullptr);
    EXPECT_EQ(OpenEmbeddedFile("Grafix/BOMB.png", false, true), nullptr);
    EXPECT_EQ(OpenStream("embedded::Grafix/BOMB.png", true, true), nullptr);
    StreamPtr s(OpenStream("embedded::Grafix/BOMB.png", true, false));
    EXPECT_TRUE(s);
}

TEST_F(StoreTest, UnknownNamesAndOtherUrls) {
    EXPECT_EQ(EmbeddedFileData("Grafix/Nothing.png"), nullptr);
    EXPECT_EQ(EmbeddedFileLength("Grafix/Nothing.png"), 0);
    EXPECT_EQ(OpenEmbeddedFile("Grafix/Nothing.png", true, false), nullptr);
    EXPECT_EQ(OpenStream("embedded::Grafix/Nothing.png", true, false), nullptr);

    const auto data = Bytes(8, 0);
    ASSERT_TRUE(RegisterEmbeddedFile("Grafix/A.png", data.data(), 8));
    // Without the prefix, or with another prefix, the store is not asked.
    EXPECT_EQ(OpenStream("Grafix/A.png", true, false), nullptr);
    // The prefix must match exactly, case and both colons included; otherwise OpenStream gives
    // null even though the name is registered.
    EXPECT_EQ(OpenStream("Embedded::Grafix/A.png", true, false), nullptr);
    EXPECT_EQ(OpenStream("embedded:Grafix/A.png", true, false), nullptr);
}

TEST_F(StoreTest, EmptyEntryAndClear) {
    static const unsigned char one = 1;
    // A zero length is accepted with a non-null pointer, and the stream is empty and at its end
    // from the start.
    EXPECT_TRUE(RegisterEmbeddedFile("empty", &one, 0));
    StreamPtr s(OpenEmbeddedFile("empty", true, false));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 0);
    EXPECT_TRUE(s->Eof());
    EXPECT_EQ(ReadAllBytes(*s), "");

    // Null data with a positive length, a negative length and a null name are each refused, and a
    // refusal registers nothing.
    EXPECT_FALSE(RegisterEmbeddedFile("bad", nullptr, 4));
    EXPECT_FALSE(RegisterEmbeddedFile("bad", &one, -1));
    EXPECT_FALSE(RegisterEmbeddedFile(nullptr, &one, 1));
    EXPECT_EQ(EmbeddedFileLength("bad"), 0);

    // Clearing forgets every name, so "empty" can be registered again, this time with one byte.
    ClearEmbeddedFilesForTest();
    EXPECT_EQ(OpenEmbeddedFile("empty", true, false), nullptr);
    EXPECT_TRUE(RegisterEmbeddedFile("empty", &one, 1));
}

TEST(MemoryStreamTest, OpensOverCallerBytes) {
    const unsigned char data[5] = {1, 2, 3, 4, 5};
    StreamPtr s(OpenMemoryStream(data, 5));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Size(), 5);
    EXPECT_EQ(ReadAllBytes(*s), std::string("\1\2\3\4\5", 5));
    // Null data is refused when bytes are claimed, as is a negative length, but null data with
    // length 0 opens an empty stream.
    EXPECT_EQ(OpenMemoryStream(nullptr, 3), nullptr);
    EXPECT_EQ(OpenMemoryStream(data, -1), nullptr);
    StreamPtr empty(OpenMemoryStream(nullptr, 0));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Eof());
}

}  // namespace
