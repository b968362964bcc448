// Synthesises the game's ten sounds and writes them as PCM WAV files.
//
//   gen_sounds [DIR]      (DIR defaults to "Grafix")
//
// Every sound is made from filtered noise, damped resonances and oscillators with fixed seeds,
// so a run always writes the same bytes. The four looping sounds are built periodic: every
// oscillator makes a whole number of cycles over the loop, noise is filtered circularly and
// events that run past the end wrap round to the start, so the last sample joins the first.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

// splitmix64: small, fast and the same on every platform.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    double Signed() { return Range(-1.0, 1.0); }

private:
    uint64_t state_;
};

Buffer WhiteNoise(size_t n, Rng& rng) {
    Buffer b(n);
    for (double& x : b) x = rng.Signed();
    return b;
}

// Topology-preserving state-variable filter; the cutoff may change every sample.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    Svf(double rate, double cutoff, double q) : rate_(rate) { Set(cutoff, q); }
    void Set(double cutoff, double q) {
        cutoff = std::clamp(cutoff, 5.0, rate_ * 0.49);
        g_ = std::tan(kPi * cutoff / rate_);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
        a2_ = g_ * a1_;
        a3_ = g_ * a2_;
    }
    Out Step(double x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    double rate_, g_ = 0, k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

enum class Mode { kLow, kBand, kHigh };

double Pick(const Svf::Out& o, Mode m) {
    switch (m) {
        case Mode::kLow:
            return o.low;
        case Mode::kBand:
            return o.band;
        case Mode::kHigh:
            return o.high;
    }
    return 0.0;
}

// Filters a one-shot buffer, starting from rest.
Buffer Filter(const Buffer& in, double rate, Mode m, double cutoff, double q = 0.7071) {
    Svf f(rate, cutoff, q);
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = Pick(f.Step(in[i]), m);
    return out;
}

// Filters a loop as if it had been playing for ever: one pass to settle the filter's state,
// then the pass that is kept. The result joins its own start again.
Buffer FilterLoop(const Buffer& in, double rate, Mode m, double cutoff, double q = 0.7071) {
    Svf f(rate, cutoff, q);
    for (double x : in) f.Step(x);
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i) out[i] = Pick(f.Step(in[i]), m);
    return out;
}

// Filters with a cutoff that follows a function of time in seconds.
Buffer Sweep(const Buffer& in, double rate, Mode m, const std::function<double(double)>& cutoff,
             double q = 0.7071) {
    Svf f(rate, cutoff(0.0), q);
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        f.Set(cutoff(static_cast<double>(i) / rate), q);
        out[i] = Pick(f.Step(in[i]), m);
    }
    return out;
}

// Adds a grain at a start sample; what runs past the end is dropped.
void AddAt(Buffer& out, const Buffer& grain, long start, double gain = 1.0) {
    for (size_t i = 0; i < grain.size(); ++i) {
        const long n = start + static_cast<long>(i);
        if (n >= 0 && n < static_cast<long>(out.size())) out[n] += gain * grain[i];
    }
}

// Adds a grain into a loop; what runs past the end continues at the start.
void AddWrap(Buffer& out, const Buffer& grain, long start, double gain = 1.0) {
    const long n = static_cast<long>(out.size());
    for (size_t i = 0; i < grain.size(); ++i) {
        long k = (start + static_cast<long>(i)) % n;
        if (k < 0) k += n;
        out[k] += gain * grain[i];
    }
}

double Peak(const Buffer& b) {
    double p = 0.0;
    for (double x : b) p = std::max(p, std::abs(x));
    return p;
}

void Scale(Buffer& b, double g) {
    for (double& x : b) x *= g;
}

void Normalize(Buffer& b, double peak) {
    const double p = Peak(b);
    if (p > 0.0) Scale(b, peak / p);
}

// Rounds off the loudest peaks the way an overdriven microphone would.
void SoftClip(Buffer& b, double drive) {
    Normalize(b, 1.0);
    const double t = std::tanh(drive);
    for (double& x : b) x = std::tanh(drive * x) / t;
}

void RemoveMean(Buffer& b) {
    double s = 0.0;
    for (double x : b) s += x;
    s /= static_cast<double>(b.size());
    for (double& x : b) x -= s;
}

void FadeOut(Buffer& b, size_t n) {
    n = std::min(n, b.size());
    const size_t s = b.size() - n;
    for (size_t i = 0; i < n; ++i) b[s + i] *= 0.5 + 0.5 * std::cos(kPi * (i + 1) / n);
}

size_t Samples(double seconds, double rate) {
    return static_cast<size_t>(std::lround(seconds * rate));
}

// A resonance struck at time 0: a sine decaying with time constant tau.
Buffer Ring(double rate, double freq, double tau, double length, double phase = 0.0) {
    Buffer b(Samples(length, rate));
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / rate;
        b[i] = std::exp(-t / tau) * std::sin(kTwoPi * freq * t + phase);
    }
    return b;
}

// A noise burst with a quick rise and an exponential decay.
Buffer Burst(double rate, double tau, double length, Rng& rng, double rise = 0.0002) {
    Buffer b = WhiteNoise(Samples(length, rate), rng);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / rate;
        b[i] *= (1.0 - std::exp(-t / rise)) * std::exp(-t / tau);
    }
    return b;
}

// A falling tone, the thump under a shot or a blast.
Buffer Thump(double rate, double f0, double f1, double glide, double tau, double length) {
    Buffer b(Samples(length, rate));
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = i / rate;
        const double f = f1 + (f0 - f1) * std::exp(-t / glide);
        phase += kTwoPi * f / rate;
        b[i] = (1.0 - std::exp(-t / 0.0015)) * std::exp(-t / tau) * std::sin(phase);
    }
    return b;
}

// A struck metal part: a few inharmonic modes, each with its own decay.
Buffer Metal(double rate, double base, double tau, double length, Rng& rng) {
    static const double kRatios[] = {1.0, 1.593, 2.135, 2.653, 3.155, 4.06};
    Buffer b(Samples(length, rate), 0.0);
    for (size_t m = 0; m < std::size(kRatios); ++m) {
        const double f = base * kRatios[m] * rng.Range(0.96, 1.04);
        if (f > rate * 0.45) continue;
        const double amp = rng.Range(0.4, 1.0) / (1.0 + 0.4 * m);
        AddAt(b, Ring(rate, f, tau * rng.Range(0.5, 1.2) / (1.0 + 0.3 * m), length), 0, amp);
    }
    AddAt(b, Filter(Burst(rate, 0.0015, 0.01, rng), rate, Mode::kHigh, 1500.0), 0, 0.6);
    return b;
}

// ---------------------------------------------------------------- files

struct Sound {
    std::string name;
    int channels;
    int rate;
    int bits;
    size_t data_bytes;
    Buffer samples;             // interleaved, full scale is 1.0
    std::vector<uint8_t> list;  // an optional LIST chunk's payload, written after the data
};

void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(x & 0xFF);
    v.push_back((x >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

void PutId(std::vector<uint8_t>& v, const char* id) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(id[i]));
}

std::vector<uint8_t> Encode(const Sound& s) {
    std::vector<uint8_t> data;
    for (double x : s.samples) {
        x = std::clamp(x, -1.0, 1.0);
        if (s.bits == 8) {
            data.push_back(static_cast<uint8_t>(std::lround(128.0 + 127.0 * x)));
        } else {
            Put16(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(32767.0 * x))));
        }
    }
    const int block = s.channels * s.bits / 8;
    std::vector<uint8_t> f;
    PutId(f, "RIFF");
    Put32(f, 0);  // patched below
    PutId(f, "WAVE");
    PutId(f, "fmt ");
    Put32(f, 16);
    Put16(f, 1);
    Put16(f, s.channels);
    Put32(f, s.rate);
    Put32(f, s.rate * block);
    Put16(f, block);
    Put16(f, s.bits);
    PutId(f, "data");
    Put32(f, static_cast<uint32_t>(data.size()));
    f.insert(f.end(), data.begin(), data.end());
    if (data.size() % 2) f.push_back(0);
    if (!s.list.empty()) {
        PutId(f, "LIST");
        Put32(f, static_cast<uint32_t>(s.list.size()));
        f.insert(f.end(), s.list.begin(), s.list.end());
        if (s.list.size() % 2) f.push_back(0);
    }
    const uint32_t riff = static_cast<uint32_t>(f.size() - 8);
    for (int i = 0; i < 4; ++i) f[4 + i] = (riff >> (8 * i)) & 0xFF;
    return f;
}

// An INFO sub-chunk: id, size, text with its terminating zero, padded to an even length.
void PutInfo(std::vector<uint8_t>& v, const char* id, const std::string& text) {
    PutId(v, id);
    const size_t n = text.size() + 1;
    Put32(v, static_cast<uint32_t>(n));
    v.insert(v.end(), text.begin(), text.end());
    v.push_back(0);
    if (n % 2) v.push_back(0);
}

bool Write(const std::filesystem::path& dir, const Sound& s) {
    const size_t frames = s.data_bytes / (s.channels * s.bits / 8);
    if (s.samples.size() != frames * s.channels) {
        std::fprintf(stderr, "gen_sounds: %s has %zu samples, wants %zu\n", s.name.c_str(),
                     s.samples.size(), frames * s.channels);
        return false;
    }
    const std::vector<uint8_t> bytes = Encode(s);
    std::ofstream out(dir / s.name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "gen_sounds: cannot write %s\n", (dir / s.name).c_str());
        return false;
    }
    std::printf("%-16s %zu bytes\n", s.name.c_str(), bytes.size());
    return true;
}

// ---------------------------------------------------------------- loops

// Twin-row radial engine, fourteen cylinders. At 98 firings a second one firing lasts exactly
// 450 samples, and the loop holds 196 firings: fourteen whole turns of the firing order.
Buffer RadialEngine(double rate, size_t n) {
    Rng rng(0x52AD1A1);
    const long period = 450;
    const int cylinders = 14;
    const long firings = static_cast<long>(n) / period;

    double gain[cylinders];
    long skew[cylinders];
    for (int c = 0; c < cylinders; ++c) {
        gain[c] = (c % 2 ? 0.88 : 1.0) * rng.Range(0.85, 1.15);  // the rear row is muffled
        skew[c] = std::lround(rng.Range(-6.0, 6.0));
    }

    // Firing pulses: a short pressure blip each, a little uneven from one stroke to the next.
    Buffer pulses(n, 0.0);
    Buffer rasp(n, 0.0);
    Buffer blip(Samples(0.004, rate));
    for (size_t i = 0; i < blip.size(); ++i) {
        const double t = i / rate / 0.0005;
        blip[i] = t * std::exp(1.0 - t);
    }
    Buffer tail(Samples(0.012, rate));
    for (size_t i = 0; i < tail.size(); ++i) tail[i] = std::exp(-(i / rate) / 0.0035);
    for (long f = 0; f < firings; ++f) {
        const int c = static_cast<int>(f % cylinders);
        const long at = period / 2 + f * period + skew[c] + std::lround(rng.Range(-2.0, 2.0));
        const double a = gain[c] * rng.Range(0.85, 1.15);
        AddWrap(pulses, blip, at, a);
        AddWrap(rasp, tail, at, a);
    }

    // Exhaust stacks and cowling: the pulses ring through a few broad resonances.
    Buffer body = FilterLoop(pulses, rate, Mode::kLow, 2200.0, 0.6);
    Buffer out(n, 0.0);
    const Buffer r1 = FilterLoop(pulses, rate, Mode::kBand, 150.0, 2.5);
    const Buffer r2 = FilterLoop(pulses, rate, Mode::kBand, 430.0, 3.0);
    const Buffer r3 = FilterLoop(pulses, rate, Mode::kBand, 1150.0, 2.0);
    for (size_t i = 0; i < n; ++i)
        out[i] = 0.35 * body[i] + 1.6 * r1[i] + 0.9 * r2[i] + 0.35 * r3[i];

    // Roughness: noise gated by each firing.
    Buffer noise = FilterLoop(WhiteNoise(n, rng), rate, Mode::kLow, 1800.0);
    noise = FilterLoop(noise, rate, Mode::kHigh, 120.0);
    for (size_t i = 0; i < n; ++i) out[i] += 0.55 * noise[i] * (0.25 + rasp[i]);

    // Crankshaft and accessory hum at the firing rate's fundamental.
    for (size_t i = 0; i < n; ++i) {
        const double p = kTwoPi * static_cast<double>(i) / static_cast<double>(n);
        out[i] += 0.06 * std::sin(196.0 * p + 0.3) + 0.03 * std::sin(98.0 * p + 1.1);
    }

    // The three-blade propeller at 14 turns a second beats the sound at 42 Hz; the firing order
    // throbs once every two turns.
    for (size_t i = 0; i < n; ++i) {
        const double p = kTwoPi * static_cast<double>(i) / static_cast<double>(n);
        out[i] *= 1.0 + 0.18 * std::sin(84.0 * p) + 0.08 * std::sin(28.0 * p + 0.7) +
                  0.1 * std::sin(14.0 * p + 2.0);
    }

    out = FilterLoop(out, rate, Mode::kHigh, 30.0);
    RemoveMean(out);
    Normalize(out, 0.88);
    return out;
}

struct MotorVoice {
    uint64_t seed;
    int shaft_k;      // armature turns over the loop
    int segments;     // commutator bars: the whine is segments x the shaft speed
    int teeth;        // pinion teeth: the gear mesh tone is teeth x the shaft speed
    int labour_k;     // slow load swell over the loop
    double brush_hz;  // centre of the brush hiss
    double whine, mesh, hum, hiss;
};

// A small electric motor driving a gear train: the commutator's whine and its harmonics, the
// gear mesh tone with sidebands from a slightly eccentric pinion, brush hiss pulsing with the
// commutation and a slow swell as the load changes.
Buffer ElectricMotor(double rate, size_t n, const MotorVoice& v) {
    Rng rng(v.seed);
    const double nn = static_cast<double>(n);
    Buffer out(n, 0.0);
    const double ratio = rate / nn;  // lowest frequency that fits the loop
    // The shaft speed swings 2 % with the load; its phase stays whole over the loop.
    auto shaft_at = [&](double p) {
        return v.shaft_k * p + 0.02 * v.shaft_k / v.labour_k * std::sin(v.labour_k * p);
    };
    for (size_t i = 0; i < n; ++i) {
        const double p = kTwoPi * static_cast<double>(i) / nn;
        const double shaft = shaft_at(p);
        const double labour = 1.0 + 0.12 * std::sin(v.labour_k * p + 0.4);
        double s = 0.0;
        for (int h = 1; h <= 6; ++h) {
            const double f = h * v.segments * v.shaft_k * ratio;
            if (f > rate * 0.42) break;
            s += v.whine / (h * h * 0.6 + 0.4) * std::sin(h * v.segments * shaft + 0.5 * h);
        }
        const double ecc = 1.0 + 0.45 * std::sin(shaft) + 0.2 * std::sin(2.0 * shaft + 1.0);
        for (int h = 1; h <= 3; ++h) {
            if (h * v.teeth * v.shaft_k * ratio > rate * 0.42) break;
            s += v.mesh / h * ecc * std::sin(h * v.teeth * shaft + 0.9 * h);
        }
        s += v.hum * (std::sin(shaft) + 0.5 * std::sin(2.0 * shaft + 0.2));
        out[i] = s * labour;
    }
    Buffer hiss = FilterLoop(WhiteNoise(n, rng), rate, Mode::kBand, v.brush_hz, 0.9);
    Buffer grit = FilterLoop(WhiteNoise(n, rng), rate, Mode::kLow, 40.0);
    Normalize(grit, 1.0);
    for (size_t i = 0; i < n; ++i) {
        const double p = kTwoPi * static_cast<double>(i) / nn;
        const double shaft = shaft_at(p);
        const double comm = std::pow(std::abs(std::sin(0.5 * v.segments * shaft)), 6.0);
        out[i] += v.hiss * hiss[i] * (0.35 + comm) * (1.0 + 0.4 * grit[i]);
    }
    out = FilterLoop(out, rate, Mode::kHigh, 40.0);
    out = FilterLoop(out, rate, Mode::kLow, 0.3 * rate);  // the housing dulls the top
    RemoveMean(out);
    Normalize(out, 0.85);
    return out;
}

// A teletype printing steadily: once a character its shaft turns, the selector ticks through
// the code, a typebar strikes the platen; a motor hums under it all.
Buffer Teletype(double rate, size_t n) {
    Rng rng(0x7E1E7);
    const double nn = static_cast<double>(n);
    const int chars = 17;  // about ten characters a second
    Buffer out(n, 0.0);
    for (int c = 0; c < chars; ++c) {
        const long start = std::lround((c + 0.3) * nn / chars) + std::lround(rng.Range(-60, 60));
        // Start pulse and five code pulses of the selector magnet.
        AddWrap(out, Metal(rate, 3100.0, 0.003, 0.012, rng), start, 0.18);
        for (int b = 0; b < 5; ++b) {
            if (rng.Uniform() < 0.45) continue;  // a spacing bit makes no click
            const long at = start + Samples(0.0135 * (b + 1), rate);
            AddWrap(out, Metal(rate, rng.Range(2600.0, 3400.0), 0.002, 0.008, rng), at, 0.09);
        }
        // The typebar strike; the space bar moves the carriage but prints nothing.
        const long strike = start + Samples(0.085, rate);
        const bool space = (c == 5 || c == 12);
        const double a = space ? 0.25 : rng.Range(0.8, 1.0);
        AddWrap(out, Metal(rate, rng.Range(1050.0, 1300.0), 0.018, 0.06, rng), strike, a);
        AddWrap(out, Filter(Burst(rate, 0.002, 0.02, rng), rate, Mode::kHigh, 2500.0), strike,
                0.9 * a);
        AddWrap(out, Ring(rate, 260.0, 0.010, 0.05), strike, 0.5 * a);
        // The typebar falling back and the carriage step.
        AddWrap(out, Metal(rate, 1900.0, 0.006, 0.02, rng), strike + Samples(0.028, rate), 0.2);
    }
    // Motor hum and the whirr of the main shaft, turning once a character.
    Buffer whirr = FilterLoop(WhiteNoise(n, rng), rate, Mode::kBand, 900.0, 1.2);
    for (size_t i = 0; i < n; ++i) {
        const double p = kTwoPi * static_cast<double>(i) / nn;
        const double hum = std::sin(105.0 * p) + 0.5 * std::sin(210.0 * p + 0.4) +
                           0.25 * std::sin(315.0 * p + 1.3) + 0.15 * std::sin(840.0 * p);
        out[i] += 0.05 * hum + 0.04 * whirr[i] * (1.0 + 0.6 * std::sin(chars * p));
    }
    out = FilterLoop(out, rate, Mode::kHigh, 40.0);
    RemoveMean(out);
    Normalize(out, 0.9);
    return out;
}

// ---------------------------------------------------------------- one-shots

Buffer PlaneCrash(double rate, size_t n) {
    Rng rng(0xC2A54);
    Buffer out(n, 0.0);
    const long hit = Samples(0.015, rate);
    // The impact: a heavy thump and a wide burst that darkens quickly.
    AddAt(out, Thump(rate, 120.0, 38.0, 0.12, 0.22, 1.2), hit, 1.0);
    AddAt(out,
          Sweep(Burst(rate, 0.16, 1.0, rng), rate, Mode::kLow,
                [](double t) { return 300.0 + 7000.0 * std::exp(-t / 0.06); }),
          hit, 1.1);
    // Crunching metal: struck panels, thick at first, thinning out.
    for (int g = 0; g < 70; ++g) {
        const double u = rng.Uniform();
        const double t = 0.02 + 1.25 * u * u;
        const double a = 0.55 * std::exp(-t / 0.55) * rng.Range(0.4, 1.0);
        AddAt(out, Metal(rate, rng.Range(280.0, 1400.0), rng.Range(0.02, 0.12), 0.3, rng),
              hit + Samples(t, rate), a);
    }
    // Tearing and scraping: bright noise, crackling as it goes.
    Buffer scrape = Filter(WhiteNoise(n, rng), rate, Mode::kBand, 2400.0, 1.2);
    Buffer crackle = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 25.0);
    Normalize(crackle, 1.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / rate - 0.05;
        if (t < 0) continue;
        const double env = (1.0 - std::exp(-t / 0.03)) * std::exp(-t / 0.45);
        out[i] += 0.9 * scrape[i] * env * std::max(0.0, 0.3 + crackle[i]);
    }
    // Debris: small parts landing and bouncing.
    for (int d = 0; d < 22; ++d) {
        double t = rng.Range(0.35, 1.75);
        double a = 0.18 * rng.Range(0.4, 1.0);
        const double f = rng.Range(1800.0, 4200.0);
        double gap = rng.Range(0.06, 0.14);
        for (int b = 0; b < 3 && t < 1.9; ++b) {
            AddAt(out, Metal(rate, f, 0.015, 0.06, rng), Samples(t, rate), a);
            t += gap;
            gap *= 0.6;
            a *= 0.5;
        }
    }
    // Settling rumble.
    Buffer rumble = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 140.0);
    for (size_t i = 0; i < n; ++i) out[i] += 2.0 * rumble[i] * std::exp(-(i / rate) / 0.5);

    out = Filter(out, rate, Mode::kHigh, 25.0);
    SoftClip(out, 1.6);
    FadeOut(out, Samples(0.25, rate));
    Normalize(out, 0.92);
    return out;
}

Buffer Explosion(double rate, size_t n) {
    Rng rng(0xE4910DE);
    Buffer out(n, 0.0);
    const long at = Samples(0.004, rate);
    Buffer noise = WhiteNoise(n, rng);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        noise[i] *=
            (1.0 - std::exp(-t / 0.003)) * (std::exp(-t / 0.08) + 0.2 * std::exp(-t / 0.22));
    }
    noise = Sweep(noise, rate, Mode::kLow,
                  [](double t) { return 180.0 + 2200.0 * std::exp(-t / 0.05); });
    AddAt(out, noise, at, 1.0);
    AddAt(out, Thump(rate, 90.0, 35.0, 0.06, 0.12, 0.6), at, 0.5);
    for (int c = 0; c < 10; ++c) {  // early crackle
        AddAt(out, Filter(Burst(rate, 0.002, 0.01, rng), rate, Mode::kHigh, 1500.0),
              Samples(rng.Range(0.01, 0.2), rate), 0.15);
    }
    out = Filter(out, rate, Mode::kHigh, 25.0);
    SoftClip(out, 2.2);
    FadeOut(out, Samples(0.06, rate));
    Normalize(out, 0.95);
    return out;
}

// A ship blowing up, in stereo: a deep main blast, rolling rumble, secondary blasts about the
// hull and crackling debris. Played at 0.625 of its rate, so it sounds deeper still.
void ShipExplosion(double rate, size_t n, Buffer& left, Buffer& right) {
    Rng rng(0x5419B00);
    left.assign(n, 0.0);
    right.assign(n, 0.0);
    auto blast = [&](double t0, double amp, double pan, double size) {
        Buffer b = Burst(rate, 0.3 * size, 2.5 * size, rng, 0.004);
        b = Sweep(b, rate, Mode::kLow,
                  [size](double t) { return 200.0 + 3000.0 * std::exp(-t / (0.08 * size)); });
        AddAt(b, Thump(rate, 110.0, 35.0, 0.15 * size, 0.35 * size, 2.5 * size), 0, 0.9);
        const long at = Samples(t0, rate);
        AddAt(left, b, at, amp * std::min(1.0, 1.0 - pan));
        AddAt(right, b, at, amp * std::min(1.0, 1.0 + pan));
    };
    blast(0.01, 1.0, 0.0, 1.0);
    const double second[][3] = {{0.62, 0.45, -0.5}, {1.15, 0.35, 0.6}, {1.42, 0.5, 0.2},
                                {2.05, 0.4, -0.3},  {2.7, 0.28, 0.7},  {3.15, 0.22, -0.6}};
    for (const auto& s : second) blast(s[0], s[1], s[2], 0.55);

    // Rumble: shared and separate low noise, so it fills both sides, swelling slowly.
    Buffer common = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 160.0);
    Buffer l = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 160.0);
    Buffer r = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 160.0);
    Buffer swell = Filter(WhiteNoise(n, rng), rate, Mode::kLow, 3.0);
    Normalize(swell, 1.0);
    for (size_t i = 0; i < n; ++i) {
        const double t = i / rate;
        const double env =
            (1.0 - std::exp(-t / 0.15)) * std::exp(-t / 1.6) * (1.0 + 0.5 * swell[i]) * 2.2;
        left[i] += env * (common[i] + 0.7 * l[i]);
        right[i] += env * (common[i] + 0.7 * r[i]);
    }
    // Crackle and falling debris, scattered across the stereo field.
    for (int c = 0; c < 120; ++c) {
        const double u = rng.Uniform();
        const double t = 0.05 + 3.4 * u * u;
        const double a = 0.25 * std::exp(-t / 1.2) * rng.Range(0.3, 1.0);
        const double pan = rng.Signed();
        Buffer b = rng.Uniform() < 0.85 ? Filter(Burst(rate, rng.Range(0.002, 0.008), 0.04, rng),
                                                 rate, Mode::kBand, rng.Range(600.0, 2500.0), 0.8)
                                        : Metal(rate, rng.Range(400.0, 1500.0), 0.03, 0.15, rng);
        AddAt(left, b, Samples(t, rate), a * std::min(1.0, 1.0 - pan));
        AddAt(right, b, Samples(t, rate), a * std::min(1.0, 1.0 + pan));
    }
    left = Filter(left, rate, Mode::kHigh, 20.0);
    right = Filter(right, rate, Mode::kHigh, 20.0);
    // Shape both sides alike so the stereo image stays put.
    const double p = std::max(Peak(left), Peak(right));
    const double drive = 1.8, t = std::tanh(drive);
    for (size_t i = 0; i < n; ++i) {
        left[i] = std::tanh(drive * left[i] / p) / t;
        right[i] = std::tanh(drive * right[i] / p) / t;
    }
    FadeOut(left, Samples(0.4, rate));
    FadeOut(right, Samples(0.4, rate));
    const double g = 0.93 / std::max(Peak(left), Peak(right));
    Scale(left, g);
    Scale(right, g);
}

// One gunshot: a sharp crack, the blast's body and a thump. A heavier gun has a darker,
// longer blast and a deeper thump.
Buffer Shot(double rate, Rng& rng, double heavy) {
    const double len = 0.12;
    Buffer b(Samples(len, rate), 0.0);
    AddAt(b, Filter(Burst(rate, 0.0025 * heavy, len, rng, 0.00005), rate, Mode::kHigh, 1800.0), 0,
          1.0 / heavy);
    AddAt(b, Filter(Burst(rate, 0.012 * heavy, len, rng), rate, Mode::kBand, 650.0 / heavy, 0.8), 0,
          1.3);
    AddAt(b, Filter(Burst(rate, 0.008 * heavy * heavy, len, rng), rate, Mode::kLow, 1400.0 / heavy),
          0, 0.9 * (heavy - 0.5));
    AddAt(b, Thump(rate, 170.0 / heavy, 80.0 / heavy, 0.01, 0.016 * std::sqrt(heavy), len), 0, 0.8);
    return b;
}

Buffer MachineGun(double rate, size_t n) {
    Rng rng(0x3A6);
    Buffer out(n, 0.0);
    for (double t : {0.002, 0.061, 0.12}) {
        AddAt(out, Shot(rate, rng, 1.0), Samples(t, rate), rng.Range(0.85, 1.0));
        // The bolt cycling, a little after each shot.
        AddAt(out, Metal(rate, 1700.0, 0.006, 0.02, rng), Samples(t + 0.03, rate), 0.12);
    }
    SoftClip(out, 1.8);
    FadeOut(out, Samples(0.012, rate));
    Normalize(out, 0.95);
    return out;
}

Buffer HeavyGun(double rate, size_t n) {
    Rng rng(0x50CA1);
    Buffer out(n, 0.0);
    for (double t : {0.002, 0.078}) {
        AddAt(out, Shot(rate, rng, 1.8), Samples(t, rate), 1.0);
        AddAt(out, Metal(rate, 900.0, 0.01, 0.03, rng), Samples(t + 0.045, rate), 0.1);
    }
    out = Filter(out, rate, Mode::kLow, 3500.0);
    SoftClip(out, 2.0);
    FadeOut(out, Samples(0.02, rate));
    Normalize(out, 0.95);
    return out;
}

Buffer Pop(double rate, size_t n) {
    Rng rng(0x909);
    Buffer out(n, 0.0);
    const long at = Samples(0.001, rate);
    AddAt(out, Thump(rate, 950.0, 320.0, 0.008, 0.009, 0.06), at, 1.0);
    AddAt(out, Filter(Burst(rate, 0.0015, 0.02, rng, 0.00005), rate, Mode::kHigh, 1200.0), at, 0.7);
    AddAt(out, Ring(rate, 180.0, 0.012, 0.06), at, 0.3);
    FadeOut(out, Samples(0.008, rate));
    Normalize(out, 0.92);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path dir = argc > 1 ? argv[1] : "Grafix";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    std::vector<Sound> sounds;
    auto add = [&](const char* name, int channels, int rate, int bits, size_t bytes) -> Sound& {
        sounds.push_back({name, channels, rate, bits, bytes, {}, {}});
        return sounds.back();
    };
    auto frames = [](const Sound& s) { return s.data_bytes / (s.channels * s.bits / 8); };

    {
        Sound& s = add("RadialTwo+.wav", 1, 44100, 16, 176400);
        s.samples = RadialEngine(s.rate, frames(s));
    }
    {
        Sound& s = add("PlaneCrash.wav", 1, 22050, 16, 88202);
        s.samples = PlaneCrash(s.rate, frames(s));
    }
    {
        Sound& s = add("Explode.wav", 1, 11025, 8, 6334);
        s.samples = Explosion(s.rate, frames(s));
        PutId(s.list, "INFO");
        PutInfo(s.list, "INAM", "Explosion for Zerkavo");
        PutInfo(s.list, "ISFT", "Zerkavo sound generator");
    }
    {
        Sound& s = add("ExploShip.wav", 2, 11025, 16, 176400);
        Buffer l, r;
        ShipExplosion(s.rate, frames(s), l, r);
        for (size_t i = 0; i < l.size(); ++i) {
            s.samples.push_back(l[i]);
            s.samples.push_back(r[i]);
        }
    }
    {
        Sound& s = add("MachineG.wav", 1, 11025, 16, 3962);
        s.samples = MachineGun(s.rate, frames(s));
    }
    {
        Sound& s = add("Gun50cal.wav", 1, 22050, 8, 3272);
        s.samples = HeavyGun(s.rate, frames(s));
    }
    {
        Sound& s = add("Pop.wav", 1, 11025, 16, 1294);
        s.samples = Pop(s.rate, frames(s));
    }
    {
        // Landing gear: a heavier, slower motor; its shaft turns 60 times a second.
        Sound& s = add("MotorG.wav", 1, 7354, 8, 22052);
        s.samples = ElectricMotor(s.rate, frames(s),
                                  {0x6EA2, 180, 8, 12, 4, 1700.0, 0.55, 0.35, 0.25, 0.5});
    }
    {
        // Flaps: a lighter motor spinning faster, with a higher whine.
        Sound& s = add("MotorF.wav", 1, 11025, 8, 33078);
        s.samples =
            ElectricMotor(s.rate, frames(s), {0xF1A9, 285, 6, 14, 5, 3000.0, 0.5, 0.4, 0.15, 0.45});
    }
    {
        Sound& s = add("Teletype2.wav", 1, 22050, 16, 77174);
        s.samples = Teletype(s.rate, frames(s));
    }

    bool ok = true;
    for (const Sound& s : sounds) ok = Write(dir, s) && ok;
    return ok ? 0 : 1;
}
