/*
 * Checks blending between values, sampling of evenly spaced lists, periodic time shapes and a
 * random curve. Sampling turns a time from 0 to 1 into a pair of neighbours and a fraction between
 * them. The random curve works in a similar way on its own keys, but treats times past the end
 * differently.
 */
#include "lib/easing/interpolations.h"

#include "lib/easing/smooth_random.h"
#include "support/points.h"

namespace {

using namespace Engine;
using namespace Quarn::Tween;
using Interpolations::Sample;
using Testing::IsAt;

TEST(Interpolations, InterpolatesThroughTheCurveWithoutClamping) {
    EXPECT_EQ(Interpolations::Interpolate(10, 20, 0.5F, Easing::SmoothStart2), 12.5F);
    EXPECT_THAT(
        Interpolations::Interpolate(Vector2(0, 8), Vector2(8, 0), 0.25F, Easing::ElasticOut),
        IsAt(9, -1));
}

TEST(Interpolations, SamplesBetweenEvenlySpacedValues) {
    const std::vector<float> values{0, 10, 30};
    // Three values make two gaps: 0.75 · 2 = 1.5, halfway from 10 to 30.
    EXPECT_EQ(Sample(values, 0.75F), 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sample(values, Interpolations::NormalizedIdx(i, 3)), values[i]);
    EXPECT_THAT(Sample(std::vector<Vector2>{{0, 0}, {4, 8}}, 0.25F), IsAt(1, 2, 0));
    EXPECT_THAT(Sample(std::vector<Vector3>{{0, 0, 0}, {4, 8, 4}}, 0.25F), IsAt(1, 2, 1));
    // Rotations blend by angle, a quarter of 120 degrees. A normalised linear blend would give
    // about 27.8.
    EXPECT_NEAR(EulerAngles(Sample(std::vector{Quaternion(), Euler(0, 0, 120)}, 0.25F)).z, 30,
                1e-3);

    char from = 0;
    char to = 0;
    float fraction = 0;
    // Here 0.625 · 2 = 1.25 selects the second gap, a quarter of the way in.
    Sample(std::vector{'a', 'b', 'c'}, 0.625F, from, to, fraction);
    EXPECT_EQ(std::tuple(from, to, fraction), std::tuple('b', 'c', 0.25F));
}

TEST(Interpolations, RefusesToSampleOutsideTheValues) {
    // The value 1e30 does not fit an integer, so the range must be checked before time becomes an
    // index.
    for (const float time : {-0.01F, 1.01F, 1e30F}) {
        EXPECT_THROW(Sample(std::vector<float>{0, 1}, time), std::out_of_range) << time;
    }
    EXPECT_THROW(Sample(std::vector<float>{}, 0), std::out_of_range);
}

TEST(Interpolations, ShapesTime) {
    // Time, then its swing, sawtooth and ping-pong over two periods.
    const float cases[][4] = {
        {0, 0.5F, 0, 0},          {0.125F, 0, 0.25F, 0.5F},        {0.25F, 0.5F, 0.5F, 1},
        {0.875F, 1, 0.75F, 0.5F}, {0.9375F, 0.75F, 0.875F, 0.25F}, {1, 0.5F, 0, 0}};
    for (const auto& [time, swing, repeat, pingPong] : cases) {
        EXPECT_EQ(Interpolations::Swing(time, 2), swing) << time;
        // Time 1 is the start of a third period, so the sawtooth is back at 0 and never reaches 1.
        EXPECT_EQ(Interpolations::Repeat(time, 2), repeat) << time;
        EXPECT_EQ(Interpolations::PingPongRepeat(time, 2), pingPong) << time;
    }
}

TEST(SmoothRandom, BlendsItsKeysAndHoldsTheLast) {
    Random::Seed(7);
    const std::array keys{Random::Range(2.0F, 9.0F), Random::Range(2.0F, 9.0F),
                          Random::Range(2.0F, 9.0F)};
    // Seeding again makes the curve draw the same three keys in the same order.
    Random::Seed(7);
    const Quarn::QuarnLib::Math::SmoothRandom curve(3, 2, 9);

    EXPECT_FLOAT_EQ(curve.Sample(0.125F), Lerp(keys[0], keys[1], 0.25F));
    // Time 0.75 is halfway through the second gap, and squaring 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(curve.Sample(0.75F, Easing::SmoothStart2), Lerp(keys[1], keys[2], 0.25F));
    // The eased 1.125 is held at 1 here, so the result stops at the key.
    EXPECT_FLOAT_EQ(curve.Sample(0.125F, Easing::ElasticOut), keys[1]);
    EXPECT_EQ(curve.Sample(1), keys[2]);
    // Late times hold the last key, whereas negative ones throw.
    EXPECT_EQ(curve.Sample(5), keys[2]);
    EXPECT_THROW(curve.Sample(-0.1F), std::out_of_range);
}

}  // namespace
