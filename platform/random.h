// The program's one random generator: Park-Miller, multiplier 48271, modulus 2^31 - 1.
#pragma once

#include <cstdint>

// Sets the state to the low 31 bits of seed; 0 and 2^31 - 1 give 4660.
void SeedRnd(int32_t seed);
// The current state (test hook and reseeding).
int32_t RndSeed();
// A unit draw in [0, 1), two steps of the generator.
double RndDouble();
// A real number between a and b, in either order.
double Rnd(double a = 1.0, double b = 0.0);
// A whole number from the closed range between a and b, in either order.
int Rand(int a, int b = 1);
