/*
 * Draws every number from one Mersenne Twister with a fixed start seed, so the same seed and order
 * of calls repeat the same values.
 */
#include "platform/core/Random.h"

namespace Random {
std::mt19937& Engine() {
    static std::mt19937 engine(12345u);
    return engine;
}
void Seed(uint32_t seed) { Engine().seed(seed); }
int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}
float Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Engine());
}
float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine()); }
}  // namespace Random
