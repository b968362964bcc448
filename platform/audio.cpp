// Sounds, channels and the mixer. The game thread edits its own copy of the channel states;
// CommitAudio publishes that copy through a lock-free triple buffer, and the mixer (the SDL
// audio callback, or RenderAudioForTest) takes the newest copy at the start of each block.
#include "platform/audio.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/store.h"
#include "platform/stream.h"
#include "platform/wav.h"

namespace {

constexpr int32_t kLevelUnit = 4096;  // volume and pan steps
constexpr int32_t kRateUnit = 65536;
constexpr int32_t kVolumeMax = 256 * kLevelUnit;
constexpr int32_t kRateMax = 256 * kRateUnit;
constexpr int kBlockMax = 4096;  // frames mixed at most per block
constexpr int kDeviceFrames = 512;

// What the game thread leaves on a channel slot.
struct ChannelState {
    const Sound* sound = nullptr;
    uint32_t gen = 0;     // counts the sounds started on the slot; never goes back
    int32_t startMs = 0;  // MilliSecs() at the PlaySound or CueSound
    int32_t volume = kLevelUnit;
    int32_t pan = 0;
    int32_t rate = kRateUnit;
    bool active = false;  // allocated
    bool paused = false;
};
using ChannelSet = std::array<ChannelState, kAudioChannelsMax>;

// Latest-wins hand-over: the game writes one set, the mixer reads another, the third waits.
// Only the index of the waiting set is shared, swapped atomically; neither side blocks.
class TripleBuffer {
public:
    ChannelSet& Back() { return sets_[back_]; }
    void Publish() { back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & kIndex; }
    // The newest published set, or nullptr when none came since the last call.
    const ChannelSet* Take() {
        if (!(middle_.load(std::memory_order_acquire) & kFresh)) return nullptr;
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & kIndex;
        return &sets_[front_];
    }
    void Reset() {
        back_ = 0;
        front_ = 1;
        middle_.store(2);
    }

private:
    static constexpr int kFresh = 4;
    static constexpr int kIndex = 3;
    ChannelSet sets_[3];
    int back_ = 0;   // game thread only
    int front_ = 1;  // mixer only
    std::atomic<int> middle_{2};
};

// A point of the millisecond clock with a fraction, for placing starts within a block.
struct MixTime {
    uint32_t ms = 0;
    double frac = 0;
    void Advance(double millis) {
        frac += millis;
        const double whole = std::floor(frac);
        ms += static_cast<uint32_t>(static_cast<int64_t>(whole));
        frac -= whole;
    }
};

// The mixer's side of a channel.
struct Voice {
    const Sound* sound = nullptr;
    uint32_t gen = 0;
    bool active = false;
    bool paused = false;
    bool ended = true;
    double pos = 0;       // in the sound's sample frames
    int64_t startAt = 0;  // output frame at which the sound begins
    float volume = 1, rate = 1, pan = 0;
    float volumeTo = 1, rateTo = 1;  // reached at the end of the block
};

struct Mixer {
    std::array<Voice, kAudioChannelsMax> voices;
    int64_t frame = 0;  // output frames mixed so far
    std::array<float, 2 * kBlockMax> acc{};
};

struct AudioLayer {
    ChannelSet pending;  // the game's copy
    bool dirty = false;
    TripleBuffer handOver;
    Mixer mixer;
    std::array<std::atomic<uint32_t>, kAudioChannelsMax> endedGen{};  // written by the mixer
    std::vector<std::unique_ptr<Sound>> sounds;
    std::vector<std::unique_ptr<Channel>> channels;
    SDL_AudioDeviceID device = 0;
    bool testOwnsMixer = false;

    ~AudioLayer() {
        // The callback reads sounds and the mixer: stop it before they go.
        if (device && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device);
    }
};

AudioLayer& A() {
    static AudioLayer layer;
    return layer;
}

void EnsureHooks() {
    static bool done = false;
    if (done) return;
    SetFlipHook(&CommitAudio);
    SetDelayHook(&CommitAudio);
    done = true;
}

// Frames from the block start to the sound's start: 20 ms after the call, never earlier than
// the block (a late commit starts at once), never later than the 20 ms lead.
int64_t StartOffset(int32_t startMs, const MixTime& now) {
    const int32_t whole = static_cast<int32_t>(static_cast<uint32_t>(startMs) +
                                               uint32_t(kSoundStartDelayMs) - now.ms);
    const double ahead = std::clamp(whole - now.frac, 0.0, double(kSoundStartDelayMs));
    return std::llround(ahead * kAudioRate / 1000.0);
}

void ApplyState(int slot, const ChannelState& s, int64_t blockStart, const MixTime& now) {
    Voice& v = A().mixer.voices[slot];
    if (!s.active) {
        v = Voice{};
        return;
    }
    const float volume = float(s.volume) / kLevelUnit;
    const float rate = float(s.rate) / kRateUnit;
    if (!v.active || s.gen != v.gen) {
        // A new sound (or a fresh channel): settings apply at once.
        v = Voice{};
        v.active = true;
        v.gen = s.gen;
        v.sound = s.sound;
        v.ended = !s.sound || s.sound->frames == 0;
        if (s.sound && v.ended) A().endedGen[slot].store(s.gen, std::memory_order_relaxed);
        v.startAt = blockStart + StartOffset(s.startMs, now);
        v.volume = volume;
        v.rate = rate;
    }
    v.paused = s.paused;
    v.volumeTo = volume;
    v.rateTo = rate;
    v.pan = float(s.pan) / kLevelUnit;
}

void MixVoice(int slot, Voice& v, float* acc, int n, int64_t blockStart) {
    const Sound& s = *v.sound;
    const int first = static_cast<int>(std::clamp<int64_t>(v.startAt - blockStart, 0, n));
    const double scale = double(s.rate) / kAudioRate;
    const float dv = (v.volumeTo - v.volume) / float(n);
    const float dr = (v.rateTo - v.rate) / float(n);
    const float left = v.pan > 0 ? 1 - v.pan : 1;
    const float right = v.pan < 0 ? 1 + v.pan : 1;
    const int16_t* data = s.samples.data();
    const int ch = s.channels;
    const int frames = s.frames;
    double pos = v.pos;
    for (int i = first; i < n; ++i) {
        const int k = static_cast<int>(pos);
        int k1 = k + 1;
        if (k1 >= frames) k1 = s.loop ? 0 : k;  // a loop joins its own start
        const float t = static_cast<float>(pos - k);
        const int16_t* a = data + k * ch;
        const int16_t* b = data + k1 * ch;
        const float l = float(a[0]) + float(b[0] - a[0]) * t;
        const float r = ch == 2 ? float(a[1]) + float(b[1] - a[1]) * t : l;
        const float gain = v.volume + dv * float(i + 1);
        acc[2 * i] += l * gain * left;
        acc[2 * i + 1] += r * gain * right;
        pos += double(v.rate + dr * float(i + 1)) * scale;
        if (pos >= frames) {
            if (!s.loop) {
                v.ended = true;
                A().endedGen[slot].store(v.gen, std::memory_order_relaxed);
                break;
            }
            pos = std::fmod(pos, double(frames));
        }
    }
    v.pos = pos;
}

// One block of at most kBlockMax frames; new channel states apply from its first frame.
void MixBlock(int16_t* out, int n, const MixTime& now) {
    Mixer& m = A().mixer;
    if (const ChannelSet* set = A().handOver.Take()) {
        for (int i = 0; i < kAudioChannelsMax; ++i) ApplyState(i, (*set)[i], m.frame, now);
    }
    float* acc = m.acc.data();
    std::fill(acc, acc + 2 * n, 0.0f);
    for (int i = 0; i < kAudioChannelsMax; ++i) {
        Voice& v = m.voices[i];
        if (!v.active) continue;
        if (v.sound && !v.paused && !v.ended) MixVoice(i, v, acc, n, m.frame);
        v.volume = v.volumeTo;
        v.rate = v.rateTo;
    }
    for (int j = 0; j < 2 * n; ++j) {
        // Saturate rather than wrap.
        out[j] = static_cast<int16_t>(std::lrint(std::clamp(acc[j], -32768.0f, 32767.0f)));
    }
    m.frame += n;
}

void Mix(int16_t* out, int frames, MixTime now) {
    while (frames > 0) {
        const int n = std::min(frames, kBlockMax);
        MixBlock(out, n, now);
        now.Advance(n * 1000.0 / kAudioRate);
        out += 2 * n;
        frames -= n;
    }
}

// The millisecond clock's source, read with sub-millisecond precision (the audio thread may
// not touch the game's test clock).
MixTime RealNow() {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    MixTime t;
    t.ms = static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u +
                                 static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
    t.frac = double(ts.tv_nsec % 1000000) / 1e6;
    return t;
}

void AudioCallback(void*, Uint8* stream, int len) {
    Mix(reinterpret_cast<int16_t*>(stream), len / 4, RealNow());
}

ChannelState* StateOf(Channel* channel) {
    if (!channel || channel->slot < 0 || channel->slot >= kAudioChannelsMax) return nullptr;
    return &A().pending[channel->slot];
}

int32_t Quantise(float value, int32_t unit, int32_t lo, int32_t hi) {
    if (std::isnan(value)) return 0;
    const double q = std::trunc(double(value) * unit);  // the remainder is dropped
    return static_cast<int32_t>(std::clamp(q, double(lo), double(hi)));
}

Channel* Start(Sound* sound, Channel* channel, bool paused) {
    if (!sound) return channel;
    if (!channel) channel = AllocChannel();
    ChannelState* s = StateOf(channel);
    if (!s) return channel;
    s->sound = sound;
    ++s->gen;
    s->startMs = MilliSecs();
    s->paused = paused;
    A().dirty = true;
    return channel;
}

}  // namespace

bool StartAudio() {
    AudioLayer& a = A();
    EnsureHooks();
    if (a.device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = AudioCallback;
    SDL_AudioSpec have{};
    a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!a.device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    a.testOwnsMixer = false;
    SDL_PauseAudioDevice(a.device, 0);
    return true;
}

void EndAudio() {
    AudioLayer& a = A();
    if (!a.device) return;
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
        SDL_CloseAudioDevice(a.device);  // waits for the callback to finish
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    a.device = 0;
}

bool AudioDeviceOpen() {
    return A().device != 0;
}

Sound* LoadSound(const std::string& url, int flags) {
    EnsureHooks();
    Stream* stream = OpenStream(url, true, false);
    if (!stream) return nullptr;
    WaveData wave;
    const bool ok = DecodeWAV(*stream, wave);
    CloseStream(stream);
    if (!ok) return nullptr;

    auto sound = std::make_unique<Sound>();
    sound->channels = wave.channels;
    sound->rate = wave.rate;
    sound->frames = wave.Samples();
    sound->loop = (flags & SOUND_LOOP) != 0;
    const size_t count = size_t(sound->frames) * size_t(sound->channels);
    sound->samples.resize(count);
    const uint8_t* p = wave.bytes.data();
    for (size_t i = 0; i < count; ++i) {
        if (wave.bits == 8) {
            sound->samples[i] = static_cast<int16_t>((int(p[i]) - 128) * 256);
        } else {
            sound->samples[i] = int16_t(uint16_t(p[2 * i] | p[2 * i + 1] << 8));
        }
    }
    A().sounds.push_back(std::move(sound));
    return A().sounds.back().get();
}

Channel* AllocChannel() {
    EnsureHooks();
    AudioLayer& a = A();
    for (int i = 0; i < kAudioChannelsMax; ++i) {
        ChannelState& s = a.pending[i];
        if (s.active) continue;
        const uint32_t gen = s.gen;  // kept, so an old end report never matches a new sound
        s = ChannelState{};
        s.gen = gen;
        s.active = true;
        a.dirty = true;
        a.channels.push_back(std::make_unique<Channel>());
        a.channels.back()->slot = i;
        return a.channels.back().get();
    }
    return nullptr;
}

Channel* PlaySound(Sound* sound, Channel* channel) {
    return Start(sound, channel, false);
}

Channel* CueSound(Sound* sound, Channel* channel) {
    return Start(sound, channel, true);
}

void PauseChannel(Channel* channel) {
    ChannelState* s = StateOf(channel);
    if (!s || !s->sound || s->paused) return;
    s->paused = true;
    A().dirty = true;
}

void ResumeChannel(Channel* channel) {
    ChannelState* s = StateOf(channel);
    if (!s || !s->sound || !s->paused) return;
    s->paused = false;
    A().dirty = true;
}

void StopChannel(Channel* channel) {
    ChannelState* s = StateOf(channel);
    if (!s) return;
    s->active = false;
    s->sound = nullptr;
    s->paused = false;
    channel->slot = -1;
    A().dirty = true;
}

void SetChannelVolume(Channel* channel, float volume) {
    ChannelState* s = StateOf(channel);
    if (!s) return;
    s->volume = Quantise(volume, kLevelUnit, 0, kVolumeMax);
    A().dirty = true;
}

void SetChannelPan(Channel* channel, float pan) {
    ChannelState* s = StateOf(channel);
    if (!s) return;
    s->pan = Quantise(pan, kLevelUnit, -kLevelUnit, kLevelUnit);
    A().dirty = true;
}

void SetChannelRate(Channel* channel, float rate) {
    ChannelState* s = StateOf(channel);
    if (!s) return;
    s->rate = Quantise(rate, kRateUnit, 0, kRateMax);
    A().dirty = true;
}

bool ChannelPlaying(Channel* channel) {
    const ChannelState* s = StateOf(channel);
    if (!s || !s->sound || s->paused) return false;
    return A().endedGen[channel->slot].load(std::memory_order_relaxed) != s->gen;
}

void CommitAudio() {
    AudioLayer& a = A();
    if (!a.dirty) return;
    a.handOver.Back() = a.pending;
    a.handOver.Publish();
    a.dirty = false;
}

void RenderAudioForTest(int16_t* stereoOut, int frames) {
    AudioLayer& a = A();
    if (!stereoOut || frames <= 0) return;
    if (a.device && !a.testOwnsMixer) {
        SDL_PauseAudioDevice(a.device, 1);  // the callback no longer runs after this returns
        a.testOwnsMixer = true;
    }
    MixTime now;
    now.ms = static_cast<uint32_t>(MilliSecs());
    Mix(stereoOut, frames, now);
}

void ResetAudioForTest() {
    AudioLayer& a = A();
    EndAudio();
    a.testOwnsMixer = false;
    a.pending = ChannelSet{};
    a.dirty = false;
    a.handOver.Reset();
    a.mixer.voices = {};
    a.mixer.frame = 0;
    for (auto& e : a.endedGen) e.store(0);
    for (auto& c : a.channels) c->slot = -1;
}
