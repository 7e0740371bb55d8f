#pragma once
// The game's random numbers: one seeded generator (--seed) so runs and tests repeat.
#include <cstdint>
#include <random>

namespace Random {
std::mt19937& Engine();
void Seed(uint32_t seed);
// Uniform in [min, max) for whole numbers.
int Range(int min, int max);
// Uniform in [min, max] for floats.
float Range(float min, float max);
// Uniform in [0, 1].
float Value();
}  // namespace Random
