// The audio layer: channels and the mixer, checked on blocks rendered offline from sounds
// built in memory; and the device, present or missing.
#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/store.h"
#include "tests/support/grafix.h"

namespace {

// At the 44,100 frames per second that the renders here assume, 20 ms is 44,100 × 0.020 = 882
// frames, so every freshly played sound's first frame lands at this index of the first block
// rendered after its commit.
constexpr int kLead = 882;  // the 20 ms between a PlaySound and its first frame

// Writes the value little-endian, low byte first: 258 becomes 0x02, 0x01, and a negative such as
// -1 becomes 0xFF, 0xFF through the masks, which is how signed 16-bit samples are stored.
std::string Le16(int v) {
    return {char(v & 255), char((v >> 8) & 255)};
}
std::string Le32(uint32_t v) {
    return {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
}

// A PCM WAV file of interleaved samples (signed 16-bit values, or 0..255 for 8 bits).
std::string Wav(const std::vector<int>& samples, int channels, int rate, int bits) {
    std::string data;
    // Eight-bit samples take one byte each, so they must already be 0..255; sixteen-bit ones take
    // two bytes each.
    for (int s : samples) data += bits == 8 ? std::string(1, char(s)) : Le16(s);
    // Bytes per frame: 2 for 16-bit mono, 4 for 16-bit stereo, 2 for 8-bit stereo.
    const int align = channels * bits / 8;
    // The 16-byte PCM format body: tag 1, channel count, frame rate, byte rate (rate × align, e.g.
    // 44,100 × 2 = 88,200) and block align, then bits per sample.
    const std::string fmt =
        Le16(1) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits);
    const std::string body =
        "WAVE" + std::string("fmt ") + Le32(16) + fmt + "data" + Le32(uint32_t(data.size())) + data;
    // The RIFF size counts everything after its own field, which is exactly the body.
    return "RIFF" + Le32(uint32_t(body.size())) + body;
}

// Registers bytes in the embedded store under a fresh name and loads them as a sound.
Sound* LoadBytes(const std::string& bytes, int flags) {
    // A deque leaves its existing elements where they are when one is pushed at the back, so the
    // pointers handed to the store for earlier sounds stay valid for the whole run.
    static std::deque<std::string> kept;  // the store does not copy the bytes
    kept.push_back(bytes);
    // The counter never restarts, not even when a test resets the audio, so each call registers
    // under a new name such as "audiotest/1.wav", then "audiotest/2.wav".
    const std::string name = "audiotest/" + std::to_string(kept.size()) + ".wav";
    RegisterEmbeddedFile(name.c_str(), reinterpret_cast<const unsigned char*>(kept.back().data()),
                         int(kept.back().size()));
    return LoadSound("embedded::" + name, flags);
}

Sound* Make(const std::vector<int>& samples, bool loop = false, int rate = 44100, int channels = 1,
            int bits = 16) {
    // Flags 3 load a looping sound and 2 a one-shot, as the game-sound test confirms through the
    // loaded loop field.
    return LoadBytes(Wav(samples, channels, rate, bits), loop ? 3 : 2);
}

// Sample k is 100 + 100k, so sample 0 is already non-zero and FirstSound can see where a sound
// begins; sample 255 is 25,600, still inside 16 bits.
int RampAt(int k) {
    return 100 + 100 * k;
}
std::vector<int> Ramp(int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(RampAt(k));
    return v;
}
std::vector<int> Constant(int n, int value) {
    return std::vector<int>(size_t(n), value);
}

// Interleaved stereo output: the left sample of frame i is at index 2i and the right at 2i + 1.
struct Block {
    std::vector<int16_t> s;
    int frames() const { return int(s.size() / 2); }
    int L(int i) const { return s[size_t(2 * i)]; }
    int R(int i) const { return s[size_t(2 * i + 1)]; }
    // Half-open range: frames from..to-1.
    bool Silent(int from, int to) const {
        for (int i = from; i < to; ++i)
            if (L(i) || R(i)) return false;
        return true;
    }
    // Gives -1 when the chosen side stays zero throughout.
    int FirstSound(bool right) const {
        for (int i = 0; i < frames(); ++i)
            if ((right ? R(i) : L(i)) != 0) return i;
        return -1;
    }
};

Block Render(int frames) {
    Block b;
    // Frames the renderer leaves untouched keep this non-zero filler, so they show up as sound and
    // fail any silence check.
    b.s.assign(size_t(2 * frames), int16_t(12345));  // every frame must be written
    RenderAudioForTest(b.s.data(), frames);
    return b;
}

Block Join(const Block& a, const Block& b) {
    Block j = a;
    j.s.insert(j.s.end(), b.s.begin(), b.s.end());
    return j;
}

// Each test starts from an emptied mixer and a pinned test clock, so the 20 ms lead depends only
// on AdvanceTestClock and not on real time.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAudioForTest();
        SetTestClock(100000);
    }
    void TearDown() override {
        ResetAudioForTest();
        ReleaseTestClock();
    }
};

TEST_F(AudioTest, OneShotStartsAfterTheLeadAtTheChannelVolumeAndEnds) {
    Sound* ramp = Make(Ramp(256));
    ASSERT_NE(ramp, nullptr);
    Channel* ch = AllocChannel();
    ASSERT_NE(ch, nullptr);
    SetChannelVolume(ch, 0.5f);
    EXPECT_EQ(PlaySound(ramp, ch), ch);
    EXPECT_TRUE(ChannelPlaying(ch));
    // Commands queue until a commit; without this the block below would be all silent.
    CommitAudio();

    // The 256 ramp frames end 44 frames before the block does, leaving a tail to check for
    // silence.
    const Block b = Render(kLead + 300);
    EXPECT_TRUE(b.Silent(0, kLead));
    for (int k = 0; k < 256; ++k) {
        // Volume 0.5 halves each sample: sample 3 is 400 and is heard as 200.
        ASSERT_EQ(b.L(kLead + k), RampAt(k) / 2) << k;
        ASSERT_EQ(b.R(kLead + k), RampAt(k) / 2) << k;
    }
    EXPECT_TRUE(b.Silent(kLead + 256, b.frames()));
    // Rendering past a one-shot's last frame is enough to end the channel.
    EXPECT_FALSE(ChannelPlaying(ch));

    // The volume stays with the channel for the next sound.
    PlaySound(ramp, ch);
    EXPECT_TRUE(ChannelPlaying(ch));
    CommitAudio();
    const Block again = Render(kLead + 10);
    EXPECT_EQ(again.L(kLead + 3), RampAt(3) / 2);
}

TEST_F(AudioTest, PlayCutsWhatTheChannelHoldsAndStartsOver) {
    Sound* ramp = Make(Ramp(256), true);
    Sound* other = Make(Constant(1000, 7000));
    Channel* ch = AllocChannel();
    SetChannelVolume(ch, 0.25f);
    PlaySound(ramp, ch);
    CommitAudio();
    Render(kLead + 100);  // ramp frames 0..99 heard

    PauseChannel(ch);
    CommitAudio();
    EXPECT_TRUE(Render(10).Silent(0, 10));

    // On a paused channel, with two plays in one frame: the last one starts, unpaused,
    // from its beginning; the old sound is cut at once.
    PlaySound(other, ch);
    PlaySound(ramp, ch);
    CommitAudio();
    const Block b = Render(kLead + 50);
    EXPECT_TRUE(b.Silent(0, kLead));
    // The restart waits through a new lead and then plays from sample 0 at the channel's volume
    // 0.25: frame 1 is 200 / 4 = 50.
    for (int k = 0; k < 50; ++k) ASSERT_EQ(b.L(kLead + k), RampAt(k) / 4) << k;
    EXPECT_TRUE(ChannelPlaying(ch));
}

TEST_F(AudioTest, PauseKeepsThePositionAndResumeGoesOnFromIt) {
    Sound* ramp = Make(Ramp(256), true);
    // Without a channel argument PlaySound takes a new one and returns it.
    Channel* ch = PlaySound(ramp);  // a new channel
    ASSERT_NE(ch, nullptr);
    CommitAudio();
    const Block first = Render(kLead + 100);
    // At volume 1 the hundredth frame is the raw sample 99, 10,000.
    EXPECT_EQ(first.L(kLead + 99), RampAt(99));

    PauseChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
    CommitAudio();
    EXPECT_TRUE(Render(500).Silent(0, 500));

    ResumeChannel(ch);
    EXPECT_TRUE(ChannelPlaying(ch));
    CommitAudio();
    const Block resumed = Render(50);
    // A resume has no lead: the very first frame of the block goes on from sample 100, where the
    // pause stopped the sound.
    for (int k = 0; k < 50; ++k) ASSERT_EQ(resumed.L(k), RampAt(100 + k)) << k;

    // Resuming a playing channel changes nothing.
    ResumeChannel(ch);
    CommitAudio();
    const Block on = Render(50);
    // The position moved by the 50 frames just rendered, so this block starts at sample 150.
    for (int k = 0; k < 50; ++k) ASSERT_EQ(on.L(k), RampAt(150 + k)) << k;
}

TEST_F(AudioTest, CommandsTakeEffectTogetherAtTheCommit) {
    Sound* ramp = Make(Ramp(256), true);

    // Not committed: nothing is heard.
    Channel* a = PlaySound(ramp);
    // Even past the lead, an uncommitted play is never heard.
    EXPECT_TRUE(Render(kLead + 300).Silent(0, kLead + 300));
    // Frees the uncommitted channel so the rest of the test starts without it.
    StopChannel(a);

    // A cued channel holds its sound at the start but does not play until it is resumed.
    Channel* ch = CueSound(ramp);
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ChannelPlaying(ch));
    Delay(0);  // the clock's hook commits
    EXPECT_TRUE(Render(2 * kLead).Silent(0, 2 * kLead));

    // Resumed and paused again within one frame: stays silent, keeps its position.
    ResumeChannel(ch);
    // No commit has happened, so the resume is not yet in effect.
    EXPECT_TRUE(Render(100).Silent(0, 100));
    // The pause follows the resume before any commit, so the two cancel out and the sound stays
    // where it was cued.
    PauseChannel(ch);
    Delay(0);
    EXPECT_TRUE(Render(100).Silent(0, 100));

    ResumeChannel(ch);
    Delay(0);
    const Block b = Render(10);
    // Like a resume after a pause, a cued sound starts on the block's first frame with no lead, at
    // sample 0.
    for (int k = 0; k < 10; ++k) ASSERT_EQ(b.L(k), RampAt(k)) << k;  // cued at its start
}

TEST_F(AudioTest, SoundsStartTwentyMillisecondsAfterTheCall) {
    // Two plays 50 ms apart are heard 50 ms apart (left and right channels).
    Sound* tone = Make(Constant(8000, 1000));
    Channel* left = AllocChannel();
    Channel* right = AllocChannel();
    SetChannelPan(left, -1);
    SetChannelPan(right, 1);
    PlaySound(tone, left);
    CommitAudio();
    // 2,205 frames are 50 ms at 44,100 per second, matching the clock advance that follows.
    const Block one = Render(2205);
    AdvanceTestClock(50);
    PlaySound(tone, right);
    CommitAudio();
    const Block both = Join(one, Render(2205));
    EXPECT_EQ(both.FirstSound(false), kLead);
    // The right channel's play comes 2,205 frames later, so it is first heard at 2,205 + 882 =
    // 3,087.
    EXPECT_EQ(both.FirstSound(true), 2205 + kLead);

    // A commit that comes late starts the sound at once, never before the block.
    const struct {
        int lateMs;
        int firstFrame;
    } cases[] = {{0, kLead}, {10, 441}, {20, 0}, {35, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lateMs);
        ResetAudioForTest();
        Sound* ramp = Make(Ramp(256));
        Channel* ch = PlaySound(ramp);
        AdvanceTestClock(c.lateMs);
        CommitAudio();
        const Block b = Render(kLead + 10);
        EXPECT_EQ(b.FirstSound(false), c.firstFrame);
        EXPECT_EQ(b.L(c.firstFrame), RampAt(0));
        StopChannel(ch);
    }
}

TEST_F(AudioTest, RateSetsSpeedAndPitchFromTheSoundsOwnRate) {
    const struct {
        int soundRate;
        float channelRate;
        double step;  // sound frames per output frame
        int heard;    // output frames until the sound ends
    } cases[] = {
        {44100, 2.0f, 2.0, 128}, {44100, 0.5f, 0.5, 512},        {22050, 1.0f, 0.5, 512},
        {11025, 4.0f, 1.0, 256}, {11025, 0.625f, 0.15625, 1639}, {7354, 1.0f, 7354.0 / 44100, 1536},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.soundRate << " x " << c.channelRate);
        ResetAudioForTest();
        Sound* ramp = Make(Ramp(256), false, c.soundRate);
        Channel* ch = AllocChannel();
        SetChannelRate(ch, c.channelRate);
        PlaySound(ramp, ch);
        CommitAudio();
        const Block b = Render(kLead + c.heard + 50);
        EXPECT_TRUE(b.Silent(0, kLead));
        EXPECT_TRUE(b.Silent(kLead + c.heard, b.frames()));
        // The last heard frame still carries sound, so the end is not early.
        EXPECT_NE(b.L(kLead + c.heard - 1), 0);
        for (int i = 0; i < c.heard; ++i) {
            // Past sample 255 a one-shot holds its last value until it ends: at frame 1,638 with
            // step 0.15625 the position is 255.9, checked against 25,600.
            const double pos = std::min(i * c.step, 255.0);  // linear between samples
            ASSERT_NEAR(b.L(kLead + i), 100 + 100 * pos, 1.0) << i;
        }
        EXPECT_FALSE(ChannelPlaying(ch));
    }

    // Rate 0 holds the sound still.
    ResetAudioForTest();
    Sound* ramp = Make(Ramp(256));
    Channel* ch = AllocChannel();
    // At rate 0 the position never moves, so the one-shot never ends and the channel keeps
    // playing.
    SetChannelRate(ch, 0);
    PlaySound(ramp, ch);
    CommitAudio();
    const Block held = Render(kLead + 5000);
    for (int i = kLead; i < held.frames(); ++i) ASSERT_EQ(held.L(i), RampAt(0)) << i;
    EXPECT_TRUE(ChannelPlaying(ch));
}

TEST_F(AudioTest, VolumeAndRateGlideAcrossABlockPanAppliesAtOnce) {
    Sound* dc = Make(Constant(44100, 10000), true);
    Channel* ch = PlaySound(dc);
    CommitAudio();
    // Skips the lead so the next blocks start in the middle of the looping sound.
    Render(kLead + 10);

    SetChannelPan(ch, 0.5f);
    CommitAudio();
    const Block panned = Render(100);
    // Pan takes full effect on the first frame: pan 0.5 halves the left side (5,000) and keeps the
    // right at 10,000.
    EXPECT_EQ(panned.L(0), 5000);
    EXPECT_EQ(panned.R(0), 10000);

    SetChannelVolume(ch, 0);
    CommitAudio();
    const Block fade = Render(100);
    for (int i = 0; i < 100; ++i) {
        // Frame i of the fade is at level 1 − (i + 1) / 100, so it reaches exactly 0 on the
        // block's last frame: frame 49 is 5,000 on the right.
        ASSERT_NEAR(fade.R(i), 10000.0 * (1 - (i + 1) / 100.0), 1.0) << i;
        ASSERT_NEAR(fade.L(i), 5000.0 * (1 - (i + 1) / 100.0), 1.0) << i;
    }
    // After a fade to zero the looping sound is still on its channel but adds nothing.
    EXPECT_TRUE(Render(10).Silent(0, 10));

    // Rate 1 -> 2 over a block of 100 frames moves the sound by 100 + 50.5 frames.
    ResetAudioForTest();
    std::vector<int> slope;
    for (int k = 0; k < 4000; ++k) slope.push_back(5 * k);
    Sound* ramp = Make(slope, true);
    Channel* r = PlaySound(ramp);
    CommitAudio();
    Render(kLead + 100);  // now at sound frame 100
    SetChannelRate(r, 2);
    CommitAudio();
    const Block glide = Render(100);
    double pos = 100;
    for (int i = 0; i < 100; ++i) {
        ASSERT_NEAR(glide.L(i), 5 * pos, 1.0) << i;
        // At frame i the step is 1 + (i + 1) / 100; over 100 frames the steps add up to 100 +
        // 50.5, so the next block starts at sound frame 250.5.
        pos += 1 + (i + 1) / 100.0;
    }
    const Block fast = Render(10);
    // After the glide the rate holds at 2: frame i is at 250.5 + 2i, value 5 × that.
    for (int i = 0; i < 10; ++i) ASSERT_NEAR(fast.L(i), 5 * (250.5 + 2 * i), 1.0) << i;
}

TEST_F(AudioTest, PanLawAndLevelSteps) {
    const struct {
        float volume, pan;
        int left, right;
    } cases[] = {
        {1, 0, 16000, 16000},
        {0.5f, 0, 8000, 8000},
        {1, 0.5f, 8000, 16000},
        {1, -0.25f, 16000, 12000},
        {1, 1, 0, 16000},
        {1, -1, 16000, 0},
        {0.5f, 0.5f, 4000, 8000},
        {1, 3, 0, 16000},
        {-2, 0, 0, 0},
        // Levels keep steps of 1/4,096, the remainder dropped: 0.575 -> 2355/4096,
        // pan 0.3 -> 1228/4096.
        {0.575f, 0, 9199, 9199},
        {1, 0.3f, 11203, 16000},
        {1, -0.3f, 16000, 11203},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " pan " << c.pan);
        ResetAudioForTest();
        Sound* dc = Make(Constant(2000, 16000));
        Channel* ch = AllocChannel();
        SetChannelVolume(ch, c.volume);
        SetChannelPan(ch, c.pan);
        PlaySound(dc, ch);
        CommitAudio();
        const Block b = Render(kLead + 10);
        EXPECT_EQ(b.L(kLead + 5), c.left);
        EXPECT_EQ(b.R(kLead + 5), c.right);
    }
}

TEST_F(AudioTest, StereoAndEightBitSoundsKeepTheirSides) {
    // 8-bit stereo: 200 and 28 are +72 and -100 steps of 256 around the middle 128.
    Sound* eight = Make({200, 28, 200, 28, 200, 28}, true, 44100, 2, 8);
    ASSERT_NE(eight, nullptr);
    Channel* ch = AllocChannel();
    PlaySound(eight, ch);
    CommitAudio();
    Block b = Render(kLead + 4);
    // Frame 1 is checked so the left and right samples come from the recording's own frames, 200
    // and 28 each time.
    EXPECT_EQ(b.L(kLead + 1), 72 * 256);
    EXPECT_EQ(b.R(kLead + 1), -100 * 256);

    SetChannelPan(ch, 0.5f);  // the left side is lowered, the right kept
    CommitAudio();
    b = Render(4);
    // Pan scales each side of a stereo sound on its own: the left halves to 36 × 256, the right is
    // not mixed into it.
    EXPECT_EQ(b.L(1), 36 * 256);
    EXPECT_EQ(b.R(1), -100 * 256);
}

TEST_F(AudioTest, LoudMixesSaturateInsteadOfWrapping) {
    const struct {
        int value;
        float volume;
        int copies;
        int expected;
    } cases[] = {
        {30000, 4, 1, 32767},   {-30000, 4, 1, -32768}, {20000, 1, 2, 32767},
        {-20000, 1, 2, -32768}, {20000, 256, 3, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " x " << c.volume << " x " << c.copies);
        ResetAudioForTest();
        Sound* loud = Make(Constant(2000, c.value));
        for (int i = 0; i < c.copies; ++i) {
            Channel* ch = AllocChannel();
            SetChannelVolume(ch, c.volume);
            PlaySound(loud, ch);
        }
        CommitAudio();
        const Block b = Render(kLead + 100);
        for (int i = kLead; i < b.frames(); ++i) {
            ASSERT_EQ(b.L(i), c.expected) << i;
            ASSERT_EQ(b.R(i), c.expected) << i;
        }
    }
}

TEST_F(AudioTest, LoopsJoinWithoutAGap) {
    // At the sound's own speed every frame is the recording's, loop after loop.
    Sound* ramp = Make(Ramp(256), true);
    Channel* ch = PlaySound(ramp);
    CommitAudio();
    const Block b = Render(kLead + 3 * 256 + 17);
    // Output frame k is sample k mod 256 in every loop, so no frame is lost or repeated at the
    // join.
    for (int k = 0; k < 3 * 256 + 17; ++k) ASSERT_EQ(b.L(kLead + k), RampAt(k % 256)) << k;
    EXPECT_TRUE(ChannelPlaying(ch));

    // Between samples, the last sample joins the first: a sine of one period per loop stays
    // smooth at any speed (a gap or a jump would show as a step of thousands).
    std::vector<int> sine;
    for (int k = 0; k < 441; ++k)
        sine.push_back(int(std::lround(20000 * std::sin(2 * std::numbers::pi * k / 441))));
    for (float rate : {0.7f, 1.3f, 0.031f}) {
        SCOPED_TRACE(rate);
        ResetAudioForTest();
        Sound* s = Make(sine, true, 22050);
        Channel* c = AllocChannel();
        SetChannelRate(c, rate);
        PlaySound(s, c);
        CommitAudio();
        const Block w = Render(kLead + 20000);
        // The steepest rise of the sine is about 20,000 × 2π / 441 ≈ 285 per sample; at 22,050 Hz
        // played at 44,100 the sound moves 0.5 × rate samples per frame, so at rate 1.3 no step
        // may exceed about 185 + 2.
        const double maxStep = 20000 * 2 * std::numbers::pi / 441 * rate * 0.5 + 2;
        for (int i = kLead + 1; i < w.frames(); ++i)
            ASSERT_LE(std::abs(w.L(i) - w.L(i - 1)), maxStep) << i;
    }
}

TEST_F(AudioTest, EndedAndEmptyChannelsIgnorePauseAndResume) {
    Sound* ramp = Make(Ramp(64));
    Channel* ch = AllocChannel();
    EXPECT_FALSE(ChannelPlaying(ch));
    // Pausing and resuming a channel that never played must not start anything.
    PauseChannel(ch);  // never played: nothing to pause
    ResumeChannel(ch);
    PlaySound(ramp, ch);
    CommitAudio();
    // The 64-frame one-shot ended well before kLead + 100 frames.
    Render(kLead + 100);
    EXPECT_FALSE(ChannelPlaying(ch));

    PauseChannel(ch);
    CommitAudio();
    ResumeChannel(ch);
    CommitAudio();
    // A resume after the sound ended does not replay it, not even after a lead.
    EXPECT_TRUE(Render(kLead + 100).Silent(0, kLead + 100));
    EXPECT_FALSE(ChannelPlaying(ch));
}

TEST_F(AudioTest, NullAndReleasedHandlesDoNothing) {
    EXPECT_EQ(LoadSound("embedded::audiotest/none.wav", 2), nullptr);
    EXPECT_EQ(LoadSound("", 3), nullptr);
    // Bytes that start like a RIFF file but hold no WAVE data still fail to load.
    EXPECT_EQ(LoadBytes("RIFF not a wave file at all", 2), nullptr);
    EXPECT_EQ(PlaySound(nullptr), nullptr);
    EXPECT_EQ(CueSound(nullptr), nullptr);
    PauseChannel(nullptr);
    ResumeChannel(nullptr);
    StopChannel(nullptr);
    SetChannelVolume(nullptr, 1);
    SetChannelPan(nullptr, 1);
    SetChannelRate(nullptr, 1);
    EXPECT_FALSE(ChannelPlaying(nullptr));

    // A null sound leaves the channel as it was.
    Sound* ramp = Make(Ramp(256), true);
    Channel* ch = PlaySound(ramp);
    CommitAudio();
    Render(kLead + 10);
    EXPECT_EQ(PlaySound(nullptr, ch), ch);
    EXPECT_EQ(CueSound(nullptr, ch), ch);
    CommitAudio();
    // Ten frames were heard after the lead, so the loop goes on at sample 10 untouched.
    EXPECT_EQ(Render(1).L(0), RampAt(10));

    // A stopped channel falls silent and ignores every later call.
    StopChannel(ch);
    EXPECT_FALSE(ChannelPlaying(ch));
    CommitAudio();
    EXPECT_TRUE(Render(10).Silent(0, 10));
    // None of these calls brings a stopped channel back, not even a new play.
    PlaySound(ramp, ch);
    ResumeChannel(ch);
    SetChannelVolume(ch, 2);
    EXPECT_FALSE(ChannelPlaying(ch));
    CommitAudio();
    EXPECT_TRUE(Render(kLead + 10).Silent(0, kLead + 10));
}

TEST_F(AudioTest, ChannelsRunOutAndStoppedOnesComeBackFresh) {
    std::vector<Channel*> all;
    for (int i = 0; i < kAudioChannelsMax; ++i) {
        all.push_back(AllocChannel());
        ASSERT_NE(all.back(), nullptr);
    }
    EXPECT_EQ(AllocChannel(), nullptr);
    Sound* ramp = Make(Ramp(256));
    // With every channel taken, a play that needs a new channel gets none.
    EXPECT_EQ(PlaySound(ramp), nullptr);

    SetChannelVolume(all[5], 0.5f);
    PlaySound(ramp, all[5]);
    CommitAudio();
    Render(kLead + 300);
    StopChannel(all[5]);
    Channel* fresh = AllocChannel();
    ASSERT_NE(fresh, nullptr);
    PlaySound(ramp, fresh);
    CommitAudio();
    const Block b = Render(kLead + 10);
    // The channel allocated after the stop does not inherit the 0.5 volume set on the stopped one.
    EXPECT_EQ(b.L(kLead + 2), RampAt(2));  // volume 1 again
    EXPECT_TRUE(ChannelPlaying(fresh));
}

TEST_F(AudioTest, GameSoundsLoadWithTheirFormats) {
    const struct {
        const char* file;
        int flags, channels, rate, frames;
    } cases[] = {
        {"RadialTwo+.wav", 3, 1, 44100, 88200}, {"MachineG.wav", 2, 1, 11025, 1981},
        {"Pop.wav", 2, 1, 11025, 647},          {"Explode.wav", 2, 1, 11025, 6334},
        {"Gun50cal.wav", 2, 1, 22050, 3272},    {"PlaneCrash.wav", 2, 1, 22050, 44101},
        {"MotorG.wav", 3, 1, 7354, 22052},      {"MotorF.wav", 3, 1, 11025, 33078},
        {"ExploShip.wav", 2, 2, 11025, 44100},  {"Teletype2.wav", 3, 1, 22050, 38587},
    };
    Sound* exploShip = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Sound* s = LoadBytes(GrafixBytes(c.file), c.flags);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->channels, c.channels);
        EXPECT_EQ(s->rate, c.rate);
        EXPECT_EQ(s->frames, c.frames);
        // Only flags 3 make a sound loop.
        EXPECT_EQ(s->loop, c.flags == 3);
        if (std::string(c.file) == "ExploShip.wav") exploShip = s;
    }

    // At its channel's rate 0.625 the 4-second explosion lasts 6.4 s: 282,240 frames.
    ASSERT_NE(exploShip, nullptr);
    Channel* ch = AllocChannel();
    SetChannelVolume(ch, 0.975f);
    SetChannelRate(ch, 0.625f);
    PlaySound(exploShip, ch);
    CommitAudio();
    // 44,100 frames at 11,025 Hz × 0.625 advance 0.15625 per output frame, so they last 44,100 /
    // 0.15625 = 282,240 frames; one short of that the sound is still on.
    Render(kLead + 282239);
    EXPECT_TRUE(ChannelPlaying(ch));
    Render(1);
    EXPECT_FALSE(ChannelPlaying(ch));
}

// The device: SDL_AUDIODRIVER picks the driver (CTest sets "dummy").
class AudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* d = std::getenv("SDL_AUDIODRIVER");
        // The variable's value and whether it existed are both kept, so TearDown can restore it or
        // remove it.
        saved_ = d ? d : "";
        had_ = d != nullptr;
        ResetAudioForTest();
    }
    void TearDown() override {
        ResetAudioForTest();
        if (had_) {
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    std::string saved_;
    bool had_ = false;
};

TEST_F(AudioDeviceTest, WithoutADeviceEveryCallStillWorks) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(StartAudio());
    EXPECT_FALSE(AudioDeviceOpen());

    Sound* ramp = Make(Ramp(256));
    Sound* loop = Make(Ramp(256), true);
    Channel* a = AllocChannel();
    SetChannelVolume(a, 0.5f);
    SetChannelPan(a, -0.5f);
    SetChannelRate(a, 1.5f);
    PlaySound(ramp, a);
    Channel* b = CueSound(loop);
    ResumeChannel(b);
    PauseChannel(b);
    // With no device the commit still happens: a is playing and b, resumed and paused before the
    // same commit, is not.
    Delay(0);
    // Nothing renders without a device, so the one-shot never reaches its end and stays playing.
    EXPECT_TRUE(ChannelPlaying(a));
    EXPECT_FALSE(ChannelPlaying(b));
    StopChannel(a);
    StopChannel(b);
    Delay(0);
    EXPECT_FALSE(ChannelPlaying(a));
}

TEST_F(AudioDeviceTest, DeviceMixesOnItsOwnThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(StartAudio());
    EXPECT_TRUE(AudioDeviceOpen());
    // A second start on an open device reports success rather than failing.
    EXPECT_TRUE(StartAudio());  // once open, stays open

    Sound* pop = Make(Ramp(256));
    Channel* ch = PlaySound(pop);
    CommitAudio();
    // The mixer plays the 6 ms sound out on the device's thread; the game thread only looks.
    for (int i = 0; i < 500 && ChannelPlaying(ch); ++i) SDL_Delay(10);
    EXPECT_FALSE(ChannelPlaying(ch));

    EndAudio();
    EXPECT_FALSE(AudioDeviceOpen());
    PlaySound(pop, ch);  // still works, silent
    CommitAudio();
    // After EndAudio nothing renders the sound, so the committed one-shot stays playing.
    EXPECT_TRUE(ChannelPlaying(ch));
}

}  // namespace
