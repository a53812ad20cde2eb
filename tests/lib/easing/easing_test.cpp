/*
 * Checks the easing curves by number and by name: their values, end points and freedom from
 * allocation. Tests look a curve up through one function and call what it returns. Valid numbers
 * run from 0 without gaps, which lets two tests loop over the whole set.
 */
#include "lib/easing/easing.h"

#include <gtest/gtest.h>

#include "support/allocations.h"

namespace {

using namespace Quarn::Tween::Easing;

// Has to grow with the enum, since the loops stop here and this number itself must give null.
constexpr int curveCount = 23;

EasingFunction Curve(int number) {
    return GetEasingFunction(static_cast<EaseEnum>(number));
}

TEST(Easing, NumbersThePowerCurvesByFamilyAndPower) {
    for (int power = 2; power <= 6; ++power) {
        const auto raised = [power](float t) { return static_cast<float>(std::pow(t, power)); };
        // Powers 2 to 6 take numbers 1 to 5, then 6 to 10 mirrored, then 11 to 15 in two halves.
        // For power 2 at 0.25 this gives 0.0625, 0.4375 and 0.125. Quarters are exact in binary,
        // so exact comparison works.
        EXPECT_EQ(Curve(power - 1)(0.25F), raised(0.25F));
        EXPECT_EQ(Curve(power + 4)(0.25F), 1 - raised(0.75F));
        EXPECT_EQ(Curve(power + 9)(0.25F), raised(0.5F) / 2);
        EXPECT_EQ(Curve(power + 9)(0.75F), 1 - raised(0.5F) / 2);
    }
    EXPECT_EQ(Curve(-1), nullptr);
    EXPECT_EQ(Curve(curveCount), nullptr);
}

TEST(Easing, GivesKnownValues) {
    using enum EaseEnum;
    // Inputs outside 0 to 1 are not clamped. The in and in-out forms follow from the out form:
    // BounceIn at 0.5 is 1 - 0.765625, and BounceInOut at 0.25 is half of that.
    const std::tuple<EaseEnum, float, float> cases[] = {{Linear, -1, -1},
                                                        {SmoothStart2, 2, 4},
                                                        {BounceOut, 0.25F, 0.47265625F},
                                                        {BounceOut, 0.5F, 0.765625F},
                                                        {BounceOut, 0.75F, 0.97265625F},
                                                        {BounceIn, 0.5F, 0.234375F},
                                                        {BounceInOut, 0.25F, 0.1171875F},
                                                        {BounceInOut, 0.75F, 0.8828125F},
                                                        {ElasticOut, 0.25F, 1.125F},
                                                        {ElasticIn, 0.75F, -0.125F},
                                                        {ElasticInOut, 0.4F, -0.125F},
                                                        {ElasticInOut, 0.5F, 0.5F},
                                                        {ElasticInOut, 0.6F, 1.125F},
                                                        {Sin, 0.5F, 0.70710677F}};
    for (const auto& [curve, t, value] : cases) {
        EXPECT_NEAR(GetEasingFunction(curve)(t), value, 1e-6)
            << static_cast<int>(curve) << " at " << t;
    }
}

TEST(Easing, LandsExactlyOnItsEndsButForElasticInOut) {
    for (int number = 0; number < curveCount; ++number) {
        // ElasticInOut is the function here, compared by address. For the other curves -miss is
        // negative zero, which equals 0.
        const float miss = Curve(number) == ElasticInOut ? 1.0F / 2048 : 0;
        EXPECT_EQ(Curve(number)(0), -miss) << number;
        EXPECT_EQ(Curve(number)(1), 1 + miss) << number;
    }
}

TEST(Easing, AllocatesNothing) {
    const auto run = [] {
        // Lookup and call are both measured, so neither may use the heap.
        for (int number = 0; number < curveCount; ++number) Curve(number)(0.3F);
    };
    EXPECT_EQ(Testing::AllocationsDuring(run), 0U);
}

}  // namespace
