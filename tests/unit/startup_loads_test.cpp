// The start-up loads of the embedded pictures: frames, sizes, handles, flags and masking.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/startup.h"
#include "game/embedded_files.h"
#include "game/images.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/store.h"
#include "platform/stream.h"
#include "tests/support/game_pictures.h"

namespace {

// The pictures are loaded once for the whole suite, and the embedded files are registered again
// before each test. Teardown puts the global load settings back to mid-handle off and image flags
// 3.
class StartUpLoads : public ::testing::Test {
protected:
    static void SetUpTestSuite() { LoadGamePicturesOnce(); }
    // The store tests empty the store; the files come back under their names, as start-up
    // registers them.
    void SetUp() override { RegisterEmbeddedFiles(); }
    // The load settings are global, so they are reset here. Otherwise suites that run afterwards
    // would inherit the values left by start-up.
    static void TearDownTestSuite() {
        AutoMidHandle(false);
        AutoImageFlags(3);
    }
};

// Holds the expected outcome of one start-up picture load, for checking against the image that
// ends up in the named global.
struct Load {
    const char* name;
    // Holds the address of the global rather than its value. The table is built before the loads
    // run, and the pointer is only read inside a test, after SetUpTestSuite has filled it.
    Image* const* image;
    const char* file;
    int frames, w, h;
    // The handle is not always the centre. BODY at 113 by 39 has 56.5, 19.5, but REAR has 82, 20,
    // Carrier has 0, 156, and PropAnim has -226.
    float hx, hy;
    // Most loads expect flags 15. Tormeg and the six XYdsp pictures expect 11.
    int flags;
    int mask;  // mask colour in force at the load, 0xRRGGBB
};

// Entries with mask 0 are loaded while the mask colour is black, and those with 0xffffff while it
// is white.
const Load kLoads[] = {
    {"WING", &WING, "WING.png", 1, 128, 332, 64, 166, 15, 0},
    {"WING2", &WING2, "WING2.png", 1, 72, 324, 36, 162, 15, 0},
    {"WING2B", &WING2B, "WING2B.png", 1, 72, 324, 36, 162, 15, 0},
    {"WING_S", &WING_S, "WING_S.png", 1, 410, 80, 205, 64, 15, 0},
    {"WING2_S", &WING2_S, "WING2_S.png", 1, 411, 70, 210, 46, 15, 0},
    {"TAIL", &TAIL, "TAIL.png", 1, 55, 114, 27, 57, 15, 0},
    {"TAIL_S", &TAIL_S, "TAIL_S.png", 1, 256, 64, 128, 33.5f, 15, 0},
    {"BODY", &BODY, "BODY.png", 1, 113, 39, 56.5f, 19.5f, 15, 0},
    {"BODY_S", &BODY_S, "BODY_S.png", 1, 300, 88, 150, 44, 15, 0},
    {"REAR", &REAR, "REAR.png", 1, 92, 40, 82, 20, 15, 0},
    {"REAR_S", &REAR_S, "REAR_S.png", 1, 300, 88, 114, 44, 15, 0},
    {"RUDR_S", &RUDR_S, "RUDR_S.png", 1, 300, 88, 38, 44, 15, 0},
    {"CANO", &CANO, "CANO.png", 1, 133, 27, 66.5f, 13.5f, 15, 0},
    {"CANO_S", &CANO_S, "CANO_S.png", 1, 130, 38, 65, 19, 15, 0},
    {"ENGN", &ENGN, "ENGN.png", 1, 30, 43, 23, 22, 15, 0},
    {"ENGN_S", &ENGN_S, "ENGN_S.png", 1, 300, 88, 224, 44, 15, 0},
    {"FroWheel", &FroWheel, "MainHalf.png", 1, 32, 32, 16, 16, 15, 0},
    {"BakWheel", &BakWheel, "RearHalf.png", 1, 12, 12, 6, 6, 15, 0},
    {"Instru", &Instru, "Instruments.png", 1, 1025, 172, 512.5f, 86, 15, 0},
    {"InstruW", &InstruW, "InstruWide.png", 1, 510, 172, 255, 86, 15, 0},
    {"Options", &Options, "Options2.png", 1, 770, 461, 385, 230.5f, 15, 0},
    {"Missions", &Missions, "Missions.jpg", 6, 220, 400, 110, 200, 15, 0},
    {"Control", &Control, "Controls2.png", 1, 609, 520, 304.5f, 260, 15, 0},
    {"Tormeg", &Tormeg, "TormegNZ.png", 40, 50, 120, 25, 120, 11, 0},
    {"PalmTree", &PalmTree, "PalmTree1.png", 1, 51, 72, 26, 70, 15, 0},
    {"AirPlane", &AirPlane, "PlaneHalf.png", 1, 280, 80, 140, 40, 15, 0xffffff},
    {"Volcano", &Volcano, "Volcano.png", 4, 261, 252, 131, 252, 15, 0xffffff},
    {"Balloon", &Balloon, "Balloon.png", 1, 256, 278, 128, 128, 15, 0xffffff},
    {"Carrier", &Carrier, "Carrier.png", 8, 101, 180, 0, 156, 15, 0xffffff},
    {"BattleShip", &BattleShip, "BattleShip2.png", 1, 282, 474, 141, 450, 15, 0xffffff},
    {"XYdspLH", &XYdspLH, "XYDispLH.png", 1, 704, 540, 352, 270, 11, 0xffffff},
    {"XYdspLF", &XYdspLF, "XYDispLF.png", 1, 380, 292, 190, 146, 11, 0xffffff},
    {"XYdspSH", &XYdspSH, "XYDispSH.png", 1, 704, 540, 352, 270, 11, 0xffffff},
    {"XYdspSF", &XYdspSF, "XYDispSF.png", 1, 380, 292, 190, 146, 11, 0xffffff},
    {"XYdspAH", &XYdspAH, "XYDispAH.png", 1, 704, 540, 352, 270, 11, 0xffffff},
    {"XYdspAF", &XYdspAF, "XYDispAF.png", 1, 380, 292, 190, 146, 11, 0xffffff},
    {"Bullet", &Bullet, "Bullet.png", 1, 250, 32, 218, 16, 15, 0xffffff},
    {"Bullets", &Bullets, "Bullets.png", 1, 2048, 4, 0, 14, 15, 0xffffff},
    {"BOMB", &BOMB, "BOMB.png", 1, 256, 64, 108, 32, 15, 0xffffff},
    {"WindAW", &WindAW, "WindArrow.png", 1, 60, 40, 30, 20, 15, 0xffffff},
    {"Cloudy", &Cloudy, "Cloud.png", 4, 256, 256, 128, 128, 15, 0xffffff},
    {"PropAnim", &PropAnim, "PropAnim8.png", 8, 80, 320, -226, 160, 15, 0xffffff},
};

}  // namespace

TEST_F(StartUpLoads, EveryEmbeddedFileIsRegisteredUnderItsName) {
    // The count of registered files must stay at 53. Adding or removing an embedded file means
    // updating this number.
    EXPECT_EQ(kEmbeddedFileCount, 53);
    for (int i = 0; i < kEmbeddedFileCount; ++i) {
        // Looking each file up by its name must give back the length recorded in the table, and no
        // file may be empty.
        EXPECT_EQ(EmbeddedFileLength(kEmbeddedFiles[i].name), kEmbeddedFiles[i].length);
        EXPECT_GT(kEmbeddedFiles[i].length, 0) << kEmbeddedFiles[i].name;
    }
}

TEST_F(StartUpLoads, EachPictureHasItsFramesSizeHandleAndFlags) {
    for (const Load& l : kLoads) {
        SCOPED_TRACE(l.name);
        const Image* img = *l.image;
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(ImageFrames(img), l.frames);
        EXPECT_EQ(ImageWidth(img), l.w);
        EXPECT_EQ(ImageHeight(img), l.h);
        EXPECT_EQ(ImageHandleX(img), l.hx);
        EXPECT_EQ(ImageHandleY(img), l.hy);
        EXPECT_EQ(ImageFlags(img), l.flags);
        EXPECT_EQ(ImageMaskColor(img), l.mask);
    }
    // Title is a pixmap rather than an Image, so only its width and height are checked.
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->width, 518);
    EXPECT_EQ(Title->height, 136);
}

TEST_F(StartUpLoads, MaskingClearsExactlyTheMaskColourOfPicturesWithoutAlpha) {
    for (const Load& l : kLoads) {
        SCOPED_TRACE(l.name);
        // FreePixmap is the deleter, so the decoded file is released even when an ASSERT returns
        // from the test early.
        std::unique_ptr<Pixmap, void (*)(Pixmap*)> file(
            LoadPixmap(EmbeddedUrl(std::string("Grafix/") + l.file)), FreePixmap);
        ASSERT_NE(file, nullptr);
        // Frames are cut from cells w pixels wide, so frame f starts at ox = (f % cellsPerRow) * w
        // along the file's row.
        const int cellsPerRow = file->width / l.w;
        // Splits the 0xRRGGBB mask into channels; 0xffffff gives 255, 255, 255.
        const int mr = l.mask >> 16, mg = (l.mask >> 8) & 255, mb = l.mask & 255;
        for (int f = 0; f < l.frames; ++f) {
            const Pixmap* frame = ImagePixmap(*l.image, f);
            const int ox = (f % cellsPerRow) * l.w;
            for (int y = 0; y < l.h; ++y) {
                for (int x = 0; x < l.w; ++x) {
                    // The file's stride comes from its own bytes per pixel. The loaded frame is
                    // read as four bytes per pixel, with alpha at byte 3.
                    const uint8_t* src = file->Row(y) + (ox + x) * file->BytesPerPixel();
                    const int alpha = frame->Row(y)[x * 4 + 3];
                    // A file with alpha must keep that alpha unchanged. A file without alpha must
                    // get alpha 0 exactly where its RGB equals the mask, and 255 everywhere else.
                    if (file->HasAlpha()) {
                        ASSERT_EQ(alpha, src[3]) << x << "," << y;  // its own alpha, unmasked
                    } else {
                        const bool key = src[0] == mr && src[1] == mg && src[2] == mb;
                        ASSERT_EQ(alpha, key ? 0 : 255) << "frame " << f << " at " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(StartUpLoads, MaskColourIsBlackAgainAfterTheFlightPictures) {
    // The channels start at -1, so an unchanged set would sum to -3. Only black, 0, 0, 0, gives a
    // sum of 0.
    int r = -1, g = -1, b = -1;
    GetMaskColor(r, g, b);
    EXPECT_EQ(r + g + b, 0);
    // The tail profile lost its black half; the propeller strip's white ground is clear.
    EXPECT_EQ(ImagePixmap(TAIL_S, 0)->Row(32)[10 * 4 + 3], 0);
    EXPECT_EQ(ImagePixmap(PropAnim, 0)->Row(2)[2 * 4 + 3], 0);
}

#include "game/sounds.h"
#include "platform/audio.h"

// Audio is reset before the sounds and channels load, so that state from earlier tests does not
// leak in, and reset again at the end.
TEST(StartUpSounds, TenSoundsOnElevenChannelsTheLoopsCuedPaused) {
    RegisterEmbeddedFiles();
    ResetAudioForTest();
    LoadSoundsAndChannels();
    struct Row {
        const char* name;
        Sound* sound;
        // Frames are counted per sample set across all channels. ExploShip's 176400 data bytes of
        // two 16-bit channels make 44100 frames, and MachGun's 3962 bytes of 16-bit mono make
        // 1981.
        int channels, rate, frames;
        bool loop;
    } rows[] = {
        {"RadialSnd", RadialSnd, 1, 44100, 88200, true},
        {"MachGun", MachGun, 1, 11025, 1981, false},
        {"Popping", Popping, 1, 11025, 647, false},
        {"Explode", Explode, 1, 11025, 6334, false},
        {"Gun50cal", Gun50cal, 1, 22050, 3272, false},
        {"CrashSnd", CrashSnd, 1, 22050, 44101, false},
        {"MotorG", MotorG, 1, 7354, 22052, true},
        {"MotorF", MotorF, 1, 11025, 33078, true},
        {"ExploShip", ExploShip, 2, 11025, 44100, false},
        {"Teletype", Teletype, 1, 22050, 38587, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.sound, nullptr);
        EXPECT_EQ(r.sound->channels, r.channels);
        EXPECT_EQ(r.sound->rate, r.rate);
        EXPECT_EQ(r.sound->frames, r.frames);
        EXPECT_EQ(r.sound->loop, r.loop);
    }
    Channel* channels[] = {ChanOne,   ChanTwo,   ChanThree, ChanFour, ChanFive,  ChanSix,
                           ChanSeven, ChanEight, ChanNine,  ChanTen,  ChanEleven};
    for (Channel* c : channels) ASSERT_NE(c, nullptr);
    EXPECT_NE(ChanOne, ChanTwo);
    // The cued loops are silent until resumed; a resumed engine is heard after the commit.
    CommitAudio();
    // The block holds two samples for each of 2048 frames.
    int16_t block[2 * 2048] = {};
    RenderAudioForTest(block, 2048);
    // Every sample must be 0, since the looping sounds are cued paused and nothing has been
    // resumed yet.
    for (int16_t s : block) ASSERT_EQ(s, 0);
    ResumeChannel(ChanOne);
    CommitAudio();
    RenderAudioForTest(block, 2048);
    int loud = 0;
    for (int16_t s : block) loud += s != 0;
    // After ChanOne is resumed and committed, over 1000 of the 4096 rendered samples must be
    // non-zero.
    EXPECT_GT(loud, 1000);
    ResetAudioForTest();
}
