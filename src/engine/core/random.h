#pragma once

#include <cstdint>

namespace Engine {

/// A seedable generator that gives the same numbers with every compiler and on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t NextBits();
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max].
    float Range(float min, float max);
    /// Uniform in [min, max); `min` when that is empty.
    int Range(int min, int max);

private:
    std::uint64_t state;
};

/// The run's shared generator. The host seeds it.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);

}  // namespace Random

}  // namespace Engine
