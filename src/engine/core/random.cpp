/*
 * Each draw adds a fixed odd step to a 64-bit state and scrambles the sum into 32 bits. The float
 * and integer draws are built on that, and the free functions pass on to the run's shared
 * generator.
 */
#include "engine/core/random.h"

#include "engine/core/run_local.h"

namespace Engine {

// SplitMix64: every seed is a good one, and neighbouring seeds give unrelated sequences.
std::uint32_t RandomGenerator::NextBits() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomGenerator::Value() {
    // A float holds 24 significant bits, so every masked value converts exactly and the largest
    // divides to exactly 1.
    constexpr std::uint32_t significandMask = (1U << 24) - 1;
    return static_cast<float>(NextBits() & significandMask) / static_cast<float>(significandMask);
}

float RandomGenerator::Range(float min, float max) {
    return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // The product's upper half scales the draw without a modulo: with width 6, the draw 0x80000000
    // gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((NextBits() * width) >> 32));
}

void Random::Seed(std::uint64_t seed) {
    RunLocal<RandomGenerator>() = RandomGenerator(seed);
}
float Random::Value() {
    return RunLocal<RandomGenerator>().Value();
}
float Random::Range(float min, float max) {
    return RunLocal<RandomGenerator>().Range(min, max);
}
int Random::Range(int min, int max) {
    return RunLocal<RandomGenerator>().Range(min, max);
}

}  // namespace Engine
