// The Park-Miller random generator and its seeding.
#include "platform/random.h"

namespace {

constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 48271;
int32_t g_state = 4660;

int32_t Step() {
    // The product of a state below 2^31 and 48271 fits in 64 bits, and the remainder stays in
    // 1..2^31-2, so the state never reaches 0.
    g_state = static_cast<int32_t>((static_cast<int64_t>(g_state) * kMultiplier) % kModulus);
    return g_state;
}

}  // namespace

void SeedRnd(int32_t seed) {
    int32_t s = static_cast<int32_t>(static_cast<uint32_t>(seed) & 0x7fffffffu);
    // A state of 0 would stay 0 for ever, and 2^31-1 steps to 0.
    g_state = (s == 0 || s == kModulus) ? 4660 : s;
}

int32_t RndSeed() {
    return g_state;
}

double RndDouble() {
    const uint32_t s1 = static_cast<uint32_t>(Step());
    const uint32_t s2 = static_cast<uint32_t>(Step());
    const double h = static_cast<double>(s1 & 0x1ffffffcu);  // bits 2-28
    const double l = static_cast<double>(s2 & 0x1ffffff8u);  // bits 3-28
    // h is at most 2^29-4 and l/2^27 stays below 4, so the sum stays below 2^29 and the result
    // below 1.
    return (h + l / 134217728.0) / 536870912.0;              // 2^27, 2^29
}

double Rnd(double a, double b) {
    const double r = RndDouble();
    return b > a ? a + r * (b - a) : b + r * (a - b);
}

int Rand(int a, int b) {
    const double r = RndDouble();
    const int64_t d = static_cast<int64_t>(b) - a;
    // Rand(1, 6): d = 5, and r * 6 truncates to 0..5, giving 1..6.
    if (d > 0) return static_cast<int>(a + static_cast<int64_t>(r * static_cast<double>(d + 1)));
    return static_cast<int>(b + static_cast<int64_t>(r * static_cast<double>(1 - d)));
}
